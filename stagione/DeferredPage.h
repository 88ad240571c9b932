#pragma once

// A page of the editors' tabs that builds its form the first time it is
// shown or asked for. Most sessions open only some of the pages, and
// building every form before the window appears would hold up its start.

#include <QWidget>

namespace sferandi::stagione {

class DeferredPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool isBuilt() const { return built_; }

protected:
    // Builds the form and connects it to the season; called once.
    virtual void build() = 0;
    // Builds the page if it is not built yet. Every accessor to the form
    // goes through here.
    void ensureBuilt();
    void showEvent(QShowEvent* event) override;

private:
    // The form's widgets join the window's focus chain at its end; they
    // belong where the page stands in it, so that Tab goes from the page's
    // tab to its fields.
    void moveFocusChainToPage();

    bool built_ = false;
};

}  // namespace sferandi::stagione
