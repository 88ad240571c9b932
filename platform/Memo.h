#pragma once

// The multi-line text control of the program's windows. It allows fallback
// fonts as soon as a text it is given needs them (see FontMerging.h).

#include <QPlainTextEdit>

class QMimeData;

namespace sferandi::platform {

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    // What is copied, dragged or selected for pasting is the text exactly as
    // written; Qt's own plain text would turn no-break spaces into spaces.
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace sferandi::platform
