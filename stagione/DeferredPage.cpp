#include "DeferredPage.h"

#include <QLayout>

namespace sferandi::stagione {

namespace {
// The widgets Tab stops at, in the chain's order, that belong to page: a
// compound field (a spin box and its line edit) counts once, under the
// widget that takes its focus.
QList<QWidget*> FocusStopsOf(QWidget& page) {
    QList<QWidget*> stops;
    for (QWidget* widget = page.nextInFocusChain(); widget != &page;
         widget = widget->nextInFocusChain()) {
        if (page.isAncestorOf(widget) && widget->focusPolicy() != Qt::NoFocus &&
            widget->focusProxy() == nullptr) {
            stops << widget;
        }
    }
    return stops;
}

// The last widget before page in the chain that Tab can stop at: where the
// page's fields go.
QWidget* FocusStopBefore(QWidget& page) {
    for (QWidget* widget = page.previousInFocusChain(); widget != &page;
         widget = widget->previousInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus && !page.isAncestorOf(widget)) {
            return widget;
        }
    }
    return nullptr;
}
}  // namespace

void DeferredPage::ensureBuilt() {
    if (built_) {
        return;
    }
    built_ = true;
    // A form sets its own size as it is built; the tab's layout has
    // already placed the page.
    const QRect placed = geometry();
    build();
    moveFocusChainToPage();
    if (isVisible()) {
        setGeometry(placed);
        // Shown from showEvent(): the children built now would otherwise
        // wait for the next turn of the event loop, and the page would be
        // painted empty once.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
        if (layout() != nullptr) {
            layout()->activate();
        }
    }
}

void DeferredPage::moveFocusChainToPage() {
    if (isWindow()) {
        return;  // a page on its own has no chain to join
    }
    QWidget* previous = FocusStopBefore(*this);
    if (previous == nullptr) {
        return;
    }
    for (QWidget* stop : FocusStopsOf(*this)) {
        setTabOrder(previous, stop);
        previous = stop;
    }
}

void DeferredPage::showEvent(QShowEvent* event) {
    ensureBuilt();
    QWidget::showEvent(event);
}

}  // namespace sferandi::stagione
