#include "XlsxLibrary.h"

#include <QLibrary>

#include "XlsxWorkbook.h"

namespace sferandi::outputs {

XlsxLibrary OpenXlsxLibrary(const QString& fileName) {
    // A library QLibrary loads stays loaded when the QLibrary goes.
    QLibrary library(fileName);
    // The loader's own English reason ("file too short") is no help to the
    // user: the library is missing or broken, and the remedy is the same.
    if (!library.load()) {
        throw XlsxError("la libreria libxlsxwriter manca o è danneggiata: va reinstallata");
    }
    XlsxLibrary functions;
#define SFERANDI_XLSX_RESOLVE(name)                                                           \
    functions.name = reinterpret_cast<decltype(functions.name)>(library.resolve(#name));     \
    if (functions.name == nullptr) {                                                          \
        throw XlsxError("la libreria libxlsxwriter non ha la funzione " #name ": va aggiornata"); \
    }
    SFERANDI_XLSX_FUNCTIONS(SFERANDI_XLSX_RESOLVE)
#undef SFERANDI_XLSX_RESOLVE
    return functions;
}

const XlsxLibrary& Xlsx() {
    // Opened on the first spreadsheet, by whichever thread writes it; a
    // library that cannot be opened is tried again on the next.
    static const XlsxLibrary library =
        OpenXlsxLibrary(QStringLiteral(SFERANDI_XLSXWRITER_SONAME));
    return library;
}

}  // namespace sferandi::outputs
