#pragma once

#include <QToolButton>

namespace Toolkit {

// One of a few exclusive choices: a push button that stays down while chosen, with a
// ring round it that tells the choice at a glance.
class TChoiceButton : public QToolButton {
    Q_OBJECT
public:
    explicit TChoiceButton(QWidget* parent = nullptr);

    // A picture above the caption; its copy at twice the density serves dense screens.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Toolkit
