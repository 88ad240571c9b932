#include "Memo.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include "FontMerging.h"

namespace sferandi::platform {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int /*removed*/, int added) {
        QTextCursor inserted(document());
        inserted.setPosition(from);
        // A change of the whole document counts the last block's end, which
        // no cursor can reach.
        inserted.setPosition(qMin(from + added, document()->characterCount() - 1), QTextCursor::KeepAnchor);
        AllowFallbackFontsFor(*this, inserted.selectedText());
    });
}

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
