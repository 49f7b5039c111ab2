#pragma once

#include <QToolButton>

namespace Toolkit {

// One of a few exclusive choices: a push button that stays down while chosen, with a
// ring round it that tells the choice at a glance. Like a dialog's push buttons, Enter
// and Space choose it. Among its group it is a radio button: the arrow keys choose the
// next one, Tab goes on to the next row.
class TChoiceButton : public QToolButton {
    Q_OBJECT
public:
    explicit TChoiceButton(QWidget* parent = nullptr);

    // A picture above the caption; its copy at twice the density serves dense screens.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Toolkit
