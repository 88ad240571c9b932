// Enter and Escape in the program's windows: the focused push button, or
// else the default one, for Enter; the cancel push button for Escape; and
// nothing in a window without such buttons.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "Application.h"

using namespace sferandi::platform;

namespace {

// A text field, then three buttons: "Ok" the default, "Altro" a plain one,
// "Annulla" the cancel button. Each click is noted in `Pressed`.
class KeysForm : public TForm {
public:
    // These pointers are null until LoadLayout() runs; the widgets themselves belong to their Qt
    // parents.
    QLineEdit* Field = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Other = nullptr;
    QPushButton* Cancel = nullptr;
    QStringList Pressed;

protected:
    // CreateForm runs this, so the controls exist when init() gets the form back. Adding a widget
    // to the column makes `area` its parent, which is why the widgets are created without one.
    void LoadLayout() override {
        auto* area = new QWidget(this);
        auto* column = new QVBoxLayout(area);
        Field = new QLineEdit;
        column->addWidget(Field);
        Ok = AddButton(*column, QStringLiteral("Ok"));
        Other = AddButton(*column, QStringLiteral("Altro"));
        Cancel = AddButton(*column, QStringLiteral("Annulla"));
        Ok->setDefault(true);
        // QPushButton has no cancel role of its own, so a dynamic property marks the button. The
        // name is not checked at compile time: a misspelling would silently leave Escape without a
        // button.
        Cancel->setProperty("cancel", true);
        setCentralWidget(area);
    }

private:
    QPushButton* AddButton(QVBoxLayout& column, const QString& text) {
        auto* button = new QPushButton(text);
        column.addWidget(button);
        // The text is captured by value because the reference parameter is gone by the time of a
        // click. Each click appends, so a key that pressed a button twice would leave two entries.
        connect(button, &QPushButton::clicked, this, [this, text] { Pressed.append(text); });
        return button;
    }
};

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyPressesItsButton_data();
    void keyPressesItsButton();

private:
    std::unique_ptr<TApplication> application_;
    // Filled by CreateForm and owned by the application object, so it must not be deleted here.
    KeysForm* form_ = nullptr;
};

// Runs for every data row, so a button hidden or disabled by one row is back to normal in the
// next.
void DialogKeysTest::init() {
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
    application_->CreateForm(form_);
    // CreateForm leaves the window hidden, and a hidden window can't take the keyboard focus.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void DialogKeysTest::cleanup() { application_.reset(); }

// `setup` holds phrases that the test looks for by substring, so one row can combine several, as
// "no default, focus other" does. An empty `pressed` means that no button may react.
void DialogKeysTest::keyPressesItsButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("pressed");

    const int none = Qt::NoModifier;
    QTest::newRow("Enter in a field: the default button") << int(Qt::Key_Return) << none << "" << "Ok";
    // The keypad key has its own code and carries a modifier. It must still count as plain Enter,
    // while Shift in a later row must not.
    QTest::newRow("keypad Enter in a field") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << "Ok";
    QTest::newRow("Enter on another button: that one") << int(Qt::Key_Return) << none << "focus other"
                                                       << "Altro";
    QTest::newRow("Escape: the cancel button") << int(Qt::Key_Escape) << none << "" << "Annulla";
    QTest::newRow("Escape on another button: still cancel") << int(Qt::Key_Escape) << none << "focus other"
                                                            << "Annulla";
    QTest::newRow("Shift+Enter: nothing") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "" << "";
    // A hidden default button keeps its default mark, so this row checks visibility, apart from
    // the row where the mark is removed.
    QTest::newRow("Enter in a field, default hidden: nothing") << int(Qt::Key_Return) << none << "hide default"
                                                           << "";
    QTest::newRow("Enter in a field, no default: nothing") << int(Qt::Key_Return) << none << "no default" << "";
    QTest::newRow("Enter on a button, no default: that one") << int(Qt::Key_Return) << none
                                                             << "no default, focus other" << "Altro";
    // The disabled button must not be pressed, nor may Escape fall through to another one.
    QTest::newRow("Escape, cancel button disabled: nothing") << int(Qt::Key_Escape) << none
                                                             << "disable cancel" << "";
}

void DialogKeysTest::keyPressesItsButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, setup);
    QFETCH(QString, pressed);
    if (setup.contains(QLatin1String("no default"))) {
        form_->Ok->setDefault(false);
    }
    if (setup.contains(QLatin1String("hide default"))) {
        form_->Ok->hide();
    }
    if (setup.contains(QLatin1String("disable cancel"))) {
        form_->Cancel->setEnabled(false);
    }
    // The text field has the focus, unless the row puts it on "Altro".
    form_->activateWindow();
    // Focus set in an inactive window takes effect only once it is activated, so activation is
    // awaited first.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    // The cast gives both branches a common type.
    QWidget* target = setup.contains(QLatin1String("focus other")) ? static_cast<QWidget*>(form_->Other)
                                                                     : form_->Field;
    target->setFocus();
    // Confirms that the control accepted the focus; otherwise the row would test a different
    // starting point than it names.
    QCOMPARE(form_->focusWidget(), target);
    // The key goes where the user's would: to the focused control, then up.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Compares the whole list, so an extra press or a second button fails as much as a missing
    // one.
    QCOMPARE(form_->Pressed, pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

// Supplies the main function and the QApplication that widgets need before init() first runs.
QTEST_MAIN(DialogKeysTest)
#include "DialogKeysTest.moc"
