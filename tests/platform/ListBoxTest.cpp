// The sorted list box: where Add puts each text and what Delete does to the
// selection.

#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include "ListBox.h"

using sferandi::platform::TListBox;

// The tests fill a TListBox through Items(), then compare the positions that Add returned and the
// order of the texts read back. Both are needed: equal texts look the same in any order, so only
// the position tells where a new one went. The selection tests follow ItemIndex() across a Delete,
// and the last two tests show the list on screen to check its scroll bar and its focus mark.
class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void sortedAddPlacesEachText_data();
    void sortedAddPlacesEachText();
    void equalTextGoesAfterItsTwins();
    void unsortedAddAppends();
    void turningSortedOnOrdersExistingTexts();
    void deletingTheSelectedTextLeavesNoSelection();
    void deletingAnotherTextKeepsTheSelection();
    void aLongNameNeverScrollsTheListSideways();
    void anEmptyListShowsWhenItHasTheFocus();
};

namespace {

QStringList Texts(const TListBox& list) {
    QStringList texts;
    for (int i = 0; i < list.Items().Count(); ++i) {
        texts.append(list.Items()[i]);
    }
    return texts;
}

// Adds each text in turn and returns the positions Add reported.
QList<int> AddAll(TListBox& list, const QStringList& texts) {
    QList<int> positions;
    for (const QString& text : texts) {
        // The position holds at the moment of adding; a later text sorted in before this one
        // pushes it down.
        positions.append(list.Items().Add(text));
    }
    return positions;
}

}  // namespace

void ListBoxTest::sortedAddPlacesEachText_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("shown");

    // Each text sorts before all those already there, so each reports 0.
    QTest::newRow("reverse alphabetical input")
        << QStringList{"Roma", "Napoli", "Lazio", "Inter", "Genoa", "Bologna"}
        << QList<int>{0, 0, 0, 0, 0, 0}
        << QStringList{"Bologna", "Genoa", "Inter", "Lazio", "Napoli", "Roma"};
    // The fourth, "Bari", goes between "atalanta" and "Città", at 1. "Atalanta" then goes before
    // its lower-case twin, at 0, and "Citta" follows those two and "Bari", at 3, ahead of its
    // accented form.
    QTest::newRow("case and accents stay together")
        << QStringList{"Cittadella", "atalanta", "Città", "Bari", "Atalanta", "Citta"}
        << QList<int>{0, 0, 1, 1, 0, 3}
        << QStringList{"Atalanta", "atalanta", "Bari", "Citta", "Città", "Cittadella"};
    QTest::newRow("middle and end") << QStringList{"Bari", "Torino", "Milan", "Udinese"}
                                    << QList<int>{0, 1, 1, 3}
                                    << QStringList{"Bari", "Milan", "Torino", "Udinese"};
}

void ListBoxTest::sortedAddPlacesEachText() {
    QFETCH(QStringList, added);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, shown);
    TListBox list;
    list.SetSorted(true);
    QCOMPARE(AddAll(list, added), positions);
    QCOMPARE(Texts(list), shown);
}

void ListBoxTest::equalTextGoesAfterItsTwins() {
    TListBox list;
    list.SetSorted(true);
    AddAll(list, {"Roma", "Lazio", "Roma"});
    // The list already holds Lazio, Roma, Roma. Positions 1 and 2 would give the same texts, so
    // only the returned 3 shows that the new one went last.
    QCOMPARE(list.Items().Add(QStringLiteral("Roma")), 3);
    QCOMPARE(Texts(list), (QStringList{"Lazio", "Roma", "Roma", "Roma"}));
}

void ListBoxTest::unsortedAddAppends() {
    TListBox list;
    QCOMPARE(AddAll(list, {"Roma", "Bari", "Lazio"}), (QList<int>{0, 1, 2}));
    QCOMPARE(Texts(list), (QStringList{"Roma", "Bari", "Lazio"}));
}

void ListBoxTest::turningSortedOnOrdersExistingTexts() {
    TListBox list;
    AddAll(list, {"Roma", "bari", "Bari", "Lazio"});
    list.SetSorted(true);
    // "bari" was added before "Bari" but ends up after it: between texts that differ only in case,
    // the capital decides, not the order of adding.
    QCOMPARE(Texts(list), (QStringList{"Bari", "bari", "Lazio", "Roma"}));
    // Texts added later are placed by the same order: after "Bari" and "bari", before "Lazio".
    QCOMPARE(list.Items().Add(QStringLiteral("Empoli")), 2);
}

void ListBoxTest::deletingTheSelectedTextLeavesNoSelection() {
    TListBox list;
    list.SetSorted(true);
    AddAll(list, {"Bari", "Lazio", "Roma"});
    list.SetItemIndex(1);
    QCOMPARE(list.ItemIndex(), 1);
    list.Items().Delete(1);
    QCOMPARE(Texts(list), (QStringList{"Bari", "Roma"}));
    // "Roma" has moved up to position 1, where the deleted text was, and must not inherit its
    // selection.
    QCOMPARE(list.ItemIndex(), -1);
    QVERIFY(list.selectedItems().isEmpty());
}

void ListBoxTest::deletingAnotherTextKeepsTheSelection() {
    TListBox list;
    list.SetSorted(true);
    AddAll(list, {"Bari", "Lazio", "Roma"});
    list.SetItemIndex(2);
    list.Items().Delete(0);
    // The selection stays with the text, not the position: with a row gone above it, "Roma" moves
    // from 2 to 1.
    QCOMPARE(list.ItemIndex(), 1);
    QCOMPARE(list.Items()[list.ItemIndex()], QStringLiteral("Roma"));
}

void ListBoxTest::aLongNameNeverScrollsTheListSideways() {
    TListBox list;
    list.resize(121, 169);
    list.Items().Add(QString(255, u'W'));
    list.show();
    // A scroll bar in a hidden list is never visible, so the check below means something only once
    // the list is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!list.horizontalScrollBar()->isVisible());
}

void ListBoxTest::anEmptyListShowsWhenItHasTheFocus() {
    QWidget window;
    auto* other = new QPushButton(QStringLiteral("Altro"), &window);
    other->setGeometry(140, 16, 60, 24);
    // Created after the button, so it comes next in the default tab order and Tab moves the focus
    // from the button to it.
    auto* list = new TListBox(&window);
    list->setGeometry(8, 16, 121, 169);
    window.show();
    // A widget gets the keyboard focus only in the active window, so being exposed would not be
    // enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = list->grab().toImage();
    // Reached with the keyboard, as focus marks are shown.
    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    // With no items there is no row to carry a focus mark, so the list itself must look different.
    QVERIFY(list->grab().toImage() != unfocused);
}

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
