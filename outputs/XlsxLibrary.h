#pragma once

// libxlsxwriter, opened the first time a spreadsheet is written. The
// programs do not link it: it brings in OpenSSL's cryptography library,
// and loading the two would add more than a millisecond to every start of
// the window and the driver, which mostly write no spreadsheet at all.
// The functions keep the library's own names and types.

#include <xlsxwriter.h>

#include <QString>

namespace sferandi::outputs {

// The functions the workbook calls.
#define SFERANDI_XLSX_FUNCTIONS(FUNCTION) \
    FUNCTION(workbook_new_opt)            \
    FUNCTION(workbook_set_properties)     \
    FUNCTION(workbook_add_worksheet)      \
    FUNCTION(workbook_add_format)         \
    FUNCTION(workbook_close)              \
    FUNCTION(lxw_workbook_free)           \
    FUNCTION(format_set_align)            \
    FUNCTION(format_set_bold)             \
    FUNCTION(format_set_num_format)       \
    FUNCTION(worksheet_write_string)      \
    FUNCTION(worksheet_write_number)      \
    FUNCTION(worksheet_write_datetime)    \
    FUNCTION(worksheet_set_column)        \
    FUNCTION(worksheet_freeze_panes)

struct XlsxLibrary {
#define SFERANDI_XLSX_POINTER(name) decltype(&::name) name = nullptr;
    SFERANDI_XLSX_FUNCTIONS(SFERANDI_XLSX_POINTER)
#undef SFERANDI_XLSX_POINTER
};

// The library this build was made against, opened once; an XlsxError if it
// cannot be opened or lacks a function.
const XlsxLibrary& Xlsx();

// The library in the file `fileName` (a name the system's loader looks up,
// or a path), opened anew each time; an XlsxError if it cannot be.
XlsxLibrary OpenXlsxLibrary(const QString& fileName);

}  // namespace sferandi::outputs
