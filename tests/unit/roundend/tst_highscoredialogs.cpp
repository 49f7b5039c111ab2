#include <QTest>
class HighScoreDialogsTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(HighScoreDialogsTest)
#include "tst_highscoredialogs.moc"
