// The real input dialog behind InputBox: caption, prompt, field limit,
// buttons, position, and the text returned for each way of closing it.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

#include "Application.h"
#include "InputBox.h"
#include "ModalDriver.h"
#include "ProbeForm.h"

using namespace sferandi::platform;
using sferandi::testing::ButtonTexts;
using sferandi::testing::FindButton;
using sferandi::testing::ModalDriver;
using sferandi::testing::ProbeForm;
using sferandi::testing::PressKey;

// Each test calls InputBox with a ModalDriver already in place, holding a function that is given
// the open dialog, checks or operates it and closes it. Closing the dialog lets InputBox return,
// and the test then compares the returned text, or the values the function stored in the test's
// own variables. The driver must therefore be built before the call to InputBox.
class InputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsCaptionPromptAndButtons();
    void answers_data();
    void answers();
    void fieldHoldsAtMost255Characters();
    void isCentredOnTheScreen();

private:
    // Held by pointer because the test object lives through all the tests, while the application
    // object is replaced for each.
    std::unique_ptr<TApplication> application_;
};

namespace {

QLineEdit* FieldOf(QWidget* dialog) { return dialog->findChild<QLineEdit*>(); }

}  // namespace

// QtTest runs this before each test function and before each data row, so answers() gets a new
// application object for each of its rows.
void InputBoxTest::init() {
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
}

// Runs after a failed test too, so the next one never begins with this one's application object.
void InputBoxTest::cleanup() { application_.reset(); }

void InputBoxTest::showsCaptionPromptAndButtons() {
    ModalDriver driver([](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Sferandi"));
        const QLabel* prompt = dialog->findChild<QLabel*>();
        QVERIFY(prompt != nullptr);
        QCOMPARE(prompt->text(), QStringLiteral("Inserire il nome:"));
        QCOMPARE(FieldOf(dialog)->text(), QStringLiteral("Predefinito"));
        QCOMPARE(ButtonTexts(dialog), (QStringList{"Cancel", "OK"}));
        QVERIFY(qobject_cast<QPushButton*>(FindButton(dialog, QStringLiteral("OK")))->isDefault());
        QVERIFY(!qobject_cast<QPushButton*>(FindButton(dialog, QStringLiteral("Cancel")))->isDefault());
        // Last, because the checks above need the dialog open.
        PressKey(dialog, Qt::Key_Escape);
    });
    InputBox(QStringLiteral("Sferandi"), QStringLiteral("Inserire il nome:"), QStringLiteral("Predefinito"));
    // All the other checks sit in the driver's function; had it never run, this test would pass
    // without checking anything.
    QVERIFY(driver.Acted());
}

// Where the default is expected, the typed text differs from it, so the result shows which of the
// two came back. The emptied field shows that OK returns even an empty text and does not fall back
// on the default.
void InputBoxTest::answers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result");

    QTest::newRow("Enter accepts, text untrimmed") << "  Sampdoria " << "enter" << "  Sampdoria ";
    QTest::newRow("OK clicked") << "Torino" << "ok" << "Torino";
    QTest::newRow("OK with an emptied field") << "" << "ok" << "";
    QTest::newRow("Cancel gives the default") << "Torino" << "cancel" << "Predefinito";
    QTest::newRow("Escape gives the default") << "Torino" << "escape" << "Predefinito";
    QTest::newRow("close box gives the default") << "Torino" << "close" << "Predefinito";
}

void InputBoxTest::answers() {
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, result);
    ModalDriver driver([&](QWidget* dialog) {
        QLineEdit* field = FieldOf(dialog);
        // Typing adds to what the field holds, so the default must go first. In the row that types
        // nothing, this deletion alone empties the field.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        if (action == QLatin1String("enter")) {
            PressKey(dialog, Qt::Key_Return);
        } else if (action == QLatin1String("ok")) {
            QTest::mouseClick(FindButton(dialog, QStringLiteral("OK")), Qt::LeftButton);
        } else if (action == QLatin1String("cancel")) {
            QTest::mouseClick(FindButton(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        } else if (action == QLatin1String("escape")) {
            PressKey(dialog, Qt::Key_Escape);
        } else {
            dialog->close();
        }
    });
    QCOMPARE(InputBox(QStringLiteral("Sferandi"), QStringLiteral("Nome:"), QStringLiteral("Predefinito")),
             result);
    QVERIFY(!driver.Unanswered());
}

void InputBoxTest::fieldHoldsAtMost255Characters() {
    const QString typed(300, u'x');
    ModalDriver driver([&](QWidget* dialog) {
        QTest::keyClicks(FieldOf(dialog), typed);
        PressKey(dialog, Qt::Key_Return);
    });
    // The default is empty, so typing alone fills the field: of 300 characters the last 45 must be
    // dropped.
    QCOMPARE(InputBox(QStringLiteral("Sferandi"), QStringLiteral("Nome:"), QString()), QString(255, u'x'));
}

void InputBoxTest::isCentredOnTheScreen() {
    // Even while the main window, which owns the dialog, is off in a corner.
    ProbeForm* mainForm = nullptr;
    application_->CreateForm(mainForm);
    mainForm->show();  // the first showing centres it, so move it afterwards
    mainForm->setGeometry(10, 10, 200, 150);
    // Filled in while the dialog is open and compared after it has closed.
    QPoint centre;
    QPoint screenCentre;
    ModalDriver driver([&](QWidget* dialog) {
        QCOMPARE(dialog->parentWidget(), mainForm);
        centre = dialog->geometry().center();
        screenCentre = dialog->screen()->availableGeometry().center();
        PressKey(dialog, Qt::Key_Escape);
    });
    InputBox(QStringLiteral("Sferandi"), QStringLiteral("Nome:"), QString());
    // Without this, two points left at 0,0 would differ by nothing and pass the comparison below.
    QVERIFY(driver.Acted());
    // Within rounding of odd sizes; over the main window it would be some 300 pixels off.
    QVERIFY2(qAbs(centre.x() - screenCentre.x()) <= 2 && qAbs(centre.y() - screenCentre.y()) <= 2,
             qPrintable(QStringLiteral("dialog centre %1,%2; screen centre %3,%4")
                            .arg(centre.x()).arg(centre.y()).arg(screenCentre.x()).arg(screenCentre.y())));
}

QTEST_MAIN(InputBoxTest)
#include "InputBoxTest.moc"
