// The calendar area as the engine's line sink: one line per Append, Clear
// empties everything, text stays plain, the view follows the last line.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "MemoLineSink.h"

using sferandi::ui::MemoLineSink;

// Each test wraps a fresh text widget in a sink, writes through the sink and reads the outcome
// back from the widget. The row-driven test runs once for each row of its data function, and
// joining the row's lines with line breaks gives the text expected.
class MemoLineSinkTest : public QObject {
    Q_OBJECT

private slots:
    void eachAppendIsOneLine_data();
    void eachAppendIsOneLine();
    void clearEmptiesWhatWasThere();
    void appendContinuesTextAlreadyThere();
    void viewFollowsTheLastLine();
};

void MemoLineSinkTest::eachAppendIsOneLine_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("plain lines") << QStringList{"=====", "Giornata: 1", "Roma - Lazio"};
    QTest::newRow("empty lines first and inside") << QStringList{"", "", "Giornata: 1", "", "Riposa: Inter"};
    QTest::newRow("one empty line") << QStringList{""};
    QTest::newRow("markup and accents as written")
        << QStringList{"<b>Roma</b> - Città &amp; Co.", "Riposa: <i>Forlì</i>"};
}

void MemoLineSinkTest::eachAppendIsOneLine() {
    QFETCH(QStringList, lines);
    QPlainTextEdit memo;
    MemoLineSink sink(memo);
    sink.Clear();
    for (const QString& line : lines) {
        sink.Append(line.toStdString());
    }
    // An emptied document still has one block, so the first line must fill it instead of starting
    // another: the five lines of the second row have to give five blocks, not six.
    QCOMPARE(memo.document()->blockCount(), lines.size());
    QCOMPARE(memo.toPlainText(), lines.join(u'\n'));
}

void MemoLineSinkTest::clearEmptiesWhatWasThere() {
    QPlainTextEdit memo(QStringLiteral("MemoCampionato\nvecchio"));
    MemoLineSink sink(memo);
    sink.Clear();
    QCOMPARE(memo.toPlainText(), QString());
    // An empty first line must still count. A sink that started a new line only when the document
    // held text would lose it and give "nuovo" alone.
    sink.Append("");
    sink.Append("nuovo");
    QCOMPARE(memo.toPlainText(), QStringLiteral("\nnuovo"));
}

void MemoLineSinkTest::appendContinuesTextAlreadyThere() {
    QPlainTextEdit memo(QStringLiteral("prima"));
    MemoLineSink sink(memo);
    sink.Append("dopo");
    QCOMPARE(memo.toPlainText(), QStringLiteral("prima\ndopo"));
}

void MemoLineSinkTest::viewFollowsTheLastLine() {
    QPlainTextEdit memo;
    memo.resize(200, 100);
    // The widget is shown so that it gets laid out. At 100 pixels high it cannot hold 60 lines, so
    // the scroll bar has somewhere to go.
    memo.show();
    MemoLineSink sink(memo);
    sink.Clear();
    for (int i = 0; i < 60; ++i) {
        sink.Append("riga");
    }
    QVERIFY(memo.verticalScrollBar()->value() > 0);
    QVERIFY(memo.textCursor().atEnd());
    QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
}

QTEST_MAIN(MemoLineSinkTest)
#include "MemoLineSinkTest.moc"
