// Real Qt message boxes behind MessageBox: what the flags show, which button
// Enter presses, what Escape and the close box answer, and that the buttons
// read in Italian once the application object is initialised.

#include <QAbstractButton>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "Application.h"
#include "MessageBox.h"
#include "ModalDriver.h"
#include "DialogScript.h"

using namespace sferandi::platform;
using sferandi::testing::DialogScript;
using sferandi::testing::ButtonTexts;
using sferandi::testing::FindButton;
using sferandi::testing::ModalDriver;
using sferandi::testing::PressKey;

// The tests here follow one pattern. A ModalDriver is built first with what to do to the box, then
// MessageBox is called, which returns only when the box has been answered. The driver therefore
// has to exist before the call, and its record is read after it. One application object and one
// owner window serve all the tests.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsWhatTheFlagsAsk_data();
    void showsWhatTheFlagsAsk();
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();
    void closeBoxAnswersCancel();
    void clickedButtonIsTheAnswer_data();
    void clickedButtonIsTheAnswer();
    void textIsShownAsTyped();
    void replacementAnswersWithoutABox();

private:
    // Declared before the window, so that the window is destroyed first even if cleanupTestCase()
    // has not run.
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<QMainWindow> owner_;
};

namespace {

// Ends the whole run on a wrong window type instead of returning null, so callers use the result
// unchecked. QVERIFY would not do here: it returns without a value, and this function has to
// return a pointer.
QMessageBox* AsBox(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        qFatal("the modal window is not a message box");
    }
    return box;
}

}  // namespace

void MessageBoxTest::initTestCase() {
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
    owner_ = std::make_unique<QMainWindow>();
    owner_->show();
}

void MessageBoxTest::cleanupTestCase() {
    // The window goes before the application object, the reverse of the order in which they were
    // made.
    owner_.reset();
    application_.reset();
}

void MessageBoxTest::showsWhatTheFlagsAsk_data() {
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("escapeAnswer");

    // With OK as the only button, Escape has nothing else to choose and answers IDOK.
    QTest::newRow("refusal") << (MB_OK | MB_ICONWARNING) << int(QMessageBox::Warning)
                             << QStringList{"OK"} << "OK" << IDOK;
    QTest::newRow("error") << (MB_OK | MB_ICONSTOP) << int(QMessageBox::Critical)
                           << QStringList{"OK"} << "OK" << IDOK;
    // No MB_DEFBUTTON flag, so the first button is the default. Escape still goes to Cancel, not
    // to the default.
    QTest::newRow("question, Yes default")
        << (MB_YESNOCANCEL | MB_ICONQUESTION) << int(QMessageBox::Question)
        << QStringList{"Sì", "No", "Annulla"} << "Sì" << IDCANCEL;
    // Counted in the order Yes, No, Cancel, the third button is "Annulla".
    QTest::newRow("question, third button default")
        << (MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3) << int(QMessageBox::Question)
        << QStringList{"Sì", "No", "Annulla"} << "Annulla" << IDCANCEL;
    QTest::newRow("yes or no, Escape says No")
        << (MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) << int(QMessageBox::Question)
        << QStringList{"Sì", "No"} << "No" << IDNO;
}

void MessageBoxTest::showsWhatTheFlagsAsk() {
    QFETCH(unsigned, flags);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(int, escapeAnswer);

    // A failed check in here returns from the lambda and not from the test, so the Escape at its
    // end is then never pressed. The checks on the driver after the call belong to the same test
    // for that reason.
    ModalDriver driver([&](QWidget* modal) {
        QMessageBox* box = AsBox(modal);
        QCOMPARE(box->windowTitle(), QStringLiteral("Sferandi"));
        QCOMPARE(box->text(), QStringLiteral("Testo"));
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->parentWidget(), owner_.get());
        QVERIFY(box->isModal());
        // Sorted because Qt lays out dialog buttons in an order that depends on the platform. The
        // row fixes which buttons there are, not where they stand.
        QStringList expected = buttons;
        expected.sort();
        QCOMPARE(ButtonTexts(box), expected);
        // Checked before the comparison below, where a missing default and a text that finds no
        // button could otherwise match as two nulls.
        QVERIFY(box->defaultButton() != nullptr);
        QCOMPARE(FindButton(box, defaultButton), box->defaultButton());
        // Comes last because it closes the box and lets the MessageBox call below return.
        PressKey(box, Qt::Key_Escape);
    });
    const int answer = MessageBox(owner_.get(), QStringLiteral("Testo"), QStringLiteral("Sferandi"), flags);
    // Without this, a call that returned with no box shown would skip every check in the lambda
    // unnoticed.
    QVERIFY(driver.Acted());
    QVERIFY(!driver.Unanswered());
    QCOMPARE(answer, escapeAnswer);
}

void MessageBoxTest::enterPressesTheDefaultButton_data() {
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<int>("answer");
    QTest::newRow("first button") << (MB_YESNOCANCEL | MB_ICONQUESTION) << IDYES;
    QTest::newRow("third button") << (MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3) << IDCANCEL;
    QTest::newRow("OK alone") << (MB_OK | MB_ICONWARNING) << IDOK;
}

void MessageBoxTest::enterPressesTheDefaultButton() {
    QFETCH(unsigned, flags);
    QFETCH(int, answer);
    // The key is given to the box and not to a button, so the answer tells which button the flags
    // made the default.
    ModalDriver driver([](QWidget* modal) { PressKey(modal, Qt::Key_Return); });
    QCOMPARE(MessageBox(owner_.get(), QStringLiteral("Domanda?"), QStringLiteral("Sferandi"), flags), answer);
    QVERIFY(!driver.Unanswered());
}

void MessageBoxTest::closeBoxAnswersCancel() {
    // QMessageBox answers a close with its escape button, which is Cancel for this set of buttons.
    ModalDriver driver([](QWidget* modal) { modal->close(); });
    QCOMPARE(MessageBox(owner_.get(), QStringLiteral("Uscire?"), QStringLiteral("Sferandi"),
                        MB_YESNOCANCEL | MB_ICONQUESTION),
             IDCANCEL);
    QVERIFY(!driver.Unanswered());
}

void MessageBoxTest::clickedButtonIsTheAnswer_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Sì") << "Sì" << IDYES;
    QTest::newRow("No") << "No" << IDNO;
    QTest::newRow("Annulla") << "Annulla" << IDCANCEL;
}

void MessageBoxTest::clickedButtonIsTheAnswer() {
    QFETCH(QString, button);
    QFETCH(int, answer);
    ModalDriver driver([&](QWidget* modal) {
        QAbstractButton* target = FindButton(modal, button);
        // Leaves the lambda before the click when no button has this text.
        QVERIFY(target != nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
    });
    QCOMPARE(MessageBox(owner_.get(), QStringLiteral("Eliminare?"), QStringLiteral("Sferandi"),
                        MB_YESNOCANCEL | MB_ICONQUESTION),
             answer);
    QVERIFY(!driver.Unanswered());
}

void MessageBoxTest::textIsShownAsTyped() {
    const QString text = QStringLiteral("<b>Roma</b> & <i>Lazio</i>");
    ModalDriver driver([&](QWidget* modal) {
        QMessageBox* box = AsBox(modal);
        // With Qt's automatic format this text would count as rich text, and the tags would turn
        // into bold and italic.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), text);
        PressKey(box, Qt::Key_Return);
    });
    MessageBox(owner_.get(), text, QStringLiteral("Sferandi"), MB_OK | MB_ICONSTOP);
    QVERIFY(driver.Acted());
}

void MessageBoxTest::replacementAnswersWithoutABox() {
    DialogScript script;
    // With nothing queued the script would answer IDCANCEL to these flags, so getting IDNO shows
    // that the queued answer was used.
    script.AnswerMessageBox(IDNO);
    QCOMPARE(MessageBox(owner_.get(), QStringLiteral("Eliminare?"), QStringLiteral("Sferandi"),
                        MB_YESNOCANCEL | MB_ICONQUESTION),
             IDNO);
    QCOMPARE(script.MessageBoxes().size(), 1);
    QCOMPARE(script.MessageBoxes().front().flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
