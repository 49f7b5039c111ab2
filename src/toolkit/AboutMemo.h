#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace Toolkit {

// A read-only text box: word-wrapped at its own width, sunken border,
// transparent background, a vertical scroll bar with a blue track. It takes
// the keyboard focus, but the user cannot change its text. Text can be selected
// but never dragged out.
class TAboutMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TAboutMemo(QWidget* parent = nullptr);

    // The text as the program holds it; CR LF separates lines.
    void SetText(const QString& text);
    const QString& Text() const { return FText; }

    // The colour of the scroll bar's track.
    static QColor TrackColour() { return QColor(0, 0, 255); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString FText;
};

} // namespace Toolkit
