#include "Memo.h"

#include <QMimeData>
#include <QTextCursor>

namespace sferandi::platform {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

QMimeData* TMemo::createMimeDataFromSelection() const {
    // The selection as stored ends its lines with paragraph separators.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

}  // namespace sferandi::platform
