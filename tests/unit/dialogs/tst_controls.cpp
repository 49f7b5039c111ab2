// The toolkit's dialog parts on their own: the shadowed label, the About text
// box and the skin component.
#include "ShapedPicture.h"

#include "toolkit/AboutMemo.h"
#include "toolkit/KeyColour.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace {

const QColor Ground(90, 60, 30);
const QRgb Pale = qRgb(240, 251, 255);

// A label on a plain coloured parent, so that what it paints can be told
// from what lies beneath.
struct TLabelOnGround {
    QWidget Parent;
    Toolkit::TShadowLabel* Label = new Toolkit::TShadowLabel(&Parent);
    TLabelOnGround() {
        Parent.resize(400, 120);
        QPalette palette;
        palette.setColor(QPalette::Window, Ground);
        Parent.setPalette(palette);
        Parent.setAutoFillBackground(true);
        Label->move(20, 30);
    }
    // What the label shows, over the parent.
    QImage Shown() {
        return Parent.grab(Label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// The columns in which anything but the ground is painted.
QPair<int, int> InkColumns(const QImage& image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Ground.rgb()) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// A window with a skin: wood with a key-coloured frame, and a label and a
// button on it.
struct TSkinnedWindow {
    QWidget Window{nullptr, Qt::Window | Qt::FramelessWindowHint};
    Toolkit::TCoolForm* Skin = new Toolkit::TCoolForm(&Window);
    Toolkit::TShadowLabel* Label = new Toolkit::TShadowLabel(&Window);
    QPushButton* Button = new QPushButton(QStringLiteral("Go"), &Window);
    QImage Picture{200, 100, QImage::Format_RGB32};
    TSkinnedWindow() {
        Picture.fill(qRgb(255, 0, 255));
        for (int y = 10; y < 90; ++y)
            for (int x = 10; x < 190; ++x)
                Picture.setPixel(x, y, qRgb(200, 150, 90));
        Window.resize(200, 100);
        Skin->SetPicture(Picture);
        Skin->SetMask2(Toolkit::StoreShape(Toolkit::ShapeRects(Picture)));
        Label->move(20, 20);
        Label->SetCaption(QStringLiteral("Label"));
        Button->setGeometry(120, 60, 60, 20);
        Window.move(100, 100);
        Window.show();
    }
};

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // The label takes the size of its text: widest line across, all lines
    // down, one pixel more each way for the shadow.
    void LabelSizesItself_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one line") << QStringLiteral("YOU WON!") << QStringList{"YOU WON!"} << 13;
        QTest::newRow("CR LF") << QStringLiteral("YOU WON!\r\nYour total score is:")
                               << QStringList{"YOU WON!", "Your total score is:"} << 13;
        QTest::newRow("three lines") << QStringLiteral("a\r\nwide middle line\r\nb")
                                     << QStringList{"a", "wide middle line", "b"} << 13;
        QTest::newRow("number") << QStringLiteral("123") << QStringList{"123"} << 21;
        QTest::newRow("markup is text")
            << QStringLiteral("<b>x</b>") << QStringList{"<b>x</b>"} << 13;
        QTest::newRow("entity is text")
            << QStringLiteral("&amp; &lt;") << QStringList{"&amp; &lt;"} << 13;
    }
    void LabelSizesItself() {
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QFETCH(int, pixels);
        TLabelOnGround f;
        f.Label->SetPixelSize(pixels);
        f.Label->SetCaption(caption);
        QCOMPARE(f.Label->Lines(), lines);
        const QFontMetrics metrics(f.Label->font());
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QCOMPARE(f.Label->size(), QSize(widest + 1, int(lines.size()) * metrics.height() + 1));
        QCOMPARE(f.Label->pos(), QPoint(20, 30));
    }

    void LabelStyles() {
        TLabelOnGround f;
        QCOMPARE(QFontInfo(f.Label->font()).family(), QFontInfo(QFont("Arial")).family());
        QCOMPARE(f.Label->font().pixelSize(), 13);
        QVERIFY(f.Label->font().bold());
        QCOMPARE(f.Label->Colour(), QColor(240, 251, 255));
        QCOMPARE(f.Label->Alignment(), Qt::AlignHCenter);
        f.Label->SetNumberStyle();
        QCOMPARE(f.Label->font().pixelSize(), 21);
        QVERIFY(f.Label->font().bold());
        QCOMPARE(f.Label->Colour(), QColor(255, 255, 0));
    }

    // "<b>x</b>" shows all eight characters, not a bold x.
    void MarkupIsShownAsText() {
        TLabelOnGround markup, plain;
        markup.Label->SetCaption(QStringLiteral("<b>x</b>"));
        plain.Label->SetCaption(QStringLiteral("x"));
        const auto [markupFirst, markupLast] = InkColumns(markup.Shown());
        const auto [plainFirst, plainLast] = InkColumns(plain.Shown());
        QVERIFY(markupLast - markupFirst > 5 * (plainLast - plainFirst + 1));
        QVERIFY(markupFirst <= 1);
        QVERIFY(markupLast >= markup.Label->width() - 3);
    }

    // Transparent, with the text over a black copy one pixel right and down.
    void LabelDrawsShadowOnTransparentGround() {
        TLabelOnGround f;
        f.Label->SetCaption(QStringLiteral("HILL"));
        const QImage shown = f.Shown();
        int solid = 0, black = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == qRgb(0, 0, 0))
                    ++black;
                if (shown.pixel(x, y) != Pale)
                    continue;
                ++solid;
                QVERIFY(x + 1 < shown.width() && y + 1 < shown.height());
                QVERIFY2(shown.pixel(x + 1, y + 1) != Ground.rgb(),
                         qPrintable(QStringLiteral("no shadow below %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(solid > 20);
        QVERIFY(black > 10);
        QCOMPARE(shown.pixel(shown.width() / 2, 0), Ground.rgb());
    }

    // Lines are centred on one another unless the label says otherwise; a
    // right-aligned label keeps its right edge when its text changes.
    void LabelAlignment_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("leftEdge");
        QTest::addColumn<int>("rightEdge");
        QTest::newRow("centred") << int(Qt::AlignHCenter) << 20 << -1;
        QTest::newRow("left") << int(Qt::AlignLeft) << 20 << -1;
        QTest::newRow("right") << int(Qt::AlignRight) << -1 << 286;
    }
    void LabelAlignment() {
        QFETCH(int, alignment);
        QFETCH(int, leftEdge);
        QFETCH(int, rightEdge);
        TLabelOnGround f;
        f.Label->SetAlignment(Qt::Alignment(alignment));
        f.Label->SetCaption(QStringLiteral("ab"));
        if (rightEdge >= 0)
            f.Label->move(rightEdge - f.Label->width(), 30);
        f.Label->SetCaption(QStringLiteral("a much longer line\r\nab"));
        if (leftEdge >= 0)
            QCOMPARE(f.Label->x(), leftEdge);
        else
            QCOMPARE(f.Label->x() + f.Label->width(), rightEdge);

        const QImage shown = f.Shown();
        const int lineHeight = QFontMetrics(f.Label->font()).height();
        const auto [firstLong, lastLong] = InkColumns(shown.copy(0, 0, shown.width(), lineHeight));
        const auto [firstShort, lastShort] = InkColumns(
            shown.copy(0, lineHeight + 2, shown.width(), shown.height() - lineHeight - 2));
        if (alignment == Qt::AlignHCenter)
            QVERIFY(std::abs((firstShort + lastShort) - (firstLong + lastLong)) <= 3);
        else if (alignment == Qt::AlignLeft)
            QVERIFY(std::abs(firstShort - firstLong) <= 2);
        else
            QVERIFY(std::abs(lastShort - lastLong) <= 2);
    }

    void MemoIsReadOnlyAndWraps() {
        QWidget parent;
        parent.resize(300, 300);
        auto* memo = new Toolkit::TAboutMemo(&parent);
        memo->setGeometry(15, 80, 273, 121);
        const QString text = QStringLiteral("Card matching memory game for children (age 4+). "
                                            "Match up pairs of beautiful animal pictures!\r\n");
        memo->SetText(text);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QVERIFY(memo->focusPolicy() & Qt::TabFocus);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->Text(), text);
        QCOMPARE(memo->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), "\n"));
        // Wrapped at its own width: more lines than paragraphs, nothing to scroll across.
        QVERIFY(memo->document()->documentLayout()->documentSize().height() > 2);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(QFontInfo(memo->font()).family(), QFontInfo(QFont("MS Sans Serif")).family());
        QCOMPARE(memo->font().pixelSize(), 11);
    }

    // The mouse selects text, but pressing on a selection and moving never drags it away:
    // the press starts a new selection from where it is.
    void MemoSelectsButNeverDrags() {
        QWidget parent;
        parent.resize(300, 300);
        auto* memo = new Toolkit::TAboutMemo(&parent);
        memo->setGeometry(15, 80, 273, 121);
        memo->SetText(QStringLiteral("Card matching memory game for children"));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QWidget* view = memo->viewport();
        QTextCursor atR(memo->document());
        atR.setPosition(2);
        const QPoint inCard = memo->cursorRect(atR).center();
        QTest::mouseDClick(view, Qt::LeftButton, {}, inCard);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("Card"));

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mousePress(view, Qt::LeftButton, {}, inCard);
        // A drag would run a loop of its own inside the move; none may start.
        bool inLoop = false;
        QTimer::singleShot(0, memo, [&] {
            inLoop = true;
            QTest::mouseRelease(view, Qt::LeftButton, {}, inCard);
        });
        QTest::mouseMove(view, inCard + QPoint(QApplication::startDragDistance() + 60, 0));
        const bool dragged = inLoop;
        QTest::mouseRelease(view, Qt::LeftButton, {},
                            inCard + QPoint(QApplication::startDragDistance() + 60, 0));
        QVERIFY(!dragged);
        const QString selected = memo->textCursor().selectedText();
        QVERIFY2(selected.startsWith(QStringLiteral("rd m")), qPrintable(selected));
    }

    // The skin shows through the text area; the scroll bar's track is blue.
    void MemoLooks() {
        QWidget parent;
        parent.resize(300, 200);
        QPalette palette;
        palette.setColor(QPalette::Window, Ground);
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        auto* memo = new Toolkit::TAboutMemo(&parent);
        memo->setGeometry(15, 20, 273, 121);
        memo->SetText(QString(QStringLiteral("word ")).repeated(400));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Inside the border, below the last line of the text box's view
        // there is no text: only the ground.
        const QRect view = memo->viewport()->geometry().translated(memo->pos());
        QCOMPARE(shown.pixel(view.left() + 2, view.bottom() - 1), Ground.rgb());
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        const QImage track = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int blue = 0;
        for (int y = 0; y < track.height(); ++y)
            blue += track.pixel(track.width() / 2, y) == qRgb(0, 0, 255);
        QVERIFY2(blue > track.height() / 3, qPrintable(QString::number(blue)));
    }

    // The skin paints its picture unscaled and cuts its window to the shape: a mask,
    // and full transparency outside it. Without a shape the whole picture shows.
    void SkinPaintsAndShapes() {
        TSkinnedWindow f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.Window));
        QVERIFY(f.Window.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(f.Skin->geometry(), QRect(0, 0, 200, 100));
        const QRegion shape(10, 10, 180, 80);
        QCOMPARE(f.Window.mask(), shape);
        QCOMPARE(f.Skin->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                 ShapedPicture(f.Picture, shape));
        f.Skin->SetMask2(QByteArray());
        QVERIFY(f.Window.mask().isEmpty());
        QCOMPARE(f.Skin->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                 f.Picture.convertToFormat(QImage::Format_ARGB32));
    }

    // A left press on the bare skin drags the window; other presses do not.
    void SkinDrag_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left on the skin") << int(Qt::LeftButton) << QPoint(60, 70) << true;
        QTest::newRow("right on the skin") << int(Qt::RightButton) << QPoint(60, 70) << false;
        QTest::newRow("middle on the skin") << int(Qt::MiddleButton) << QPoint(60, 70) << false;
        QTest::newRow("left on the label") << int(Qt::LeftButton) << QPoint(25, 25) << false;
        QTest::newRow("left on the button") << int(Qt::LeftButton) << QPoint(130, 70) << false;
    }
    void SkinDrag() {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        TSkinnedWindow f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.Window));
        const QPoint start = f.Window.pos();
        QWindow* window = f.Window.windowHandle();
        const Qt::MouseButton b = Qt::MouseButton(button);
        QTest::mousePress(window, b, {}, press);
        QTest::mouseMove(window, press + QPoint(30, 20));
        QTest::mouseRelease(window, b, {}, moves ? press : press + QPoint(30, 20));
        QCOMPARE(f.Window.pos(), moves ? start + QPoint(30, 20) : start);
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
