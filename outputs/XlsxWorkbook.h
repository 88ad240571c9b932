#pragma once

// A workbook written with libxlsxwriter, for the calendar's spreadsheet:
// every call of the library checked, strings always written as strings,
// each column's width fitted to what it holds, and the finished file's
// bytes returned. The library writes to a file by name, so the workbook is
// assembled in a private temporary file that goes away on every path.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace sferandi::outputs {

// Why the spreadsheet could not be written, in Italian, lower case, to
// follow "Impossibile scrivere il foglio di calcolo: ".
class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XlsxWorkbook;

// One sheet. Rows and columns count from 0.
class XlsxSheet {
public:
    // A header cell, in bold, centred.
    void Heading(std::uint32_t row, std::uint16_t column, std::string_view text);
    // A text cell, never a formula, whatever the text begins with; an empty
    // text leaves the cell empty.
    void Text(std::uint32_t row, std::uint16_t column, std::string_view text);
    // The same, centred: the cells of the grid.
    void CentredText(std::uint32_t row, std::uint16_t column, std::string_view text);
    // A whole number, centred like the dates and times.
    void Number(std::uint32_t row, std::uint16_t column, double number);
    // A number in bold: a matchday's heading, a total.
    void HeadingNumber(std::uint32_t row, std::uint16_t column, double number);
    // A text the column's width is not fitted to: a legend under a table,
    // which may run on over the next columns.
    void Note(std::uint32_t row, std::uint16_t column, std::string_view text);
    // A date cell, shown as 10/01/2027; before 1900, which no spreadsheet
    // holds as a date, a text cell of the same look.
    void Date(std::uint32_t row, std::uint16_t column, QDate date);
    // A date cell shown as 10/01, for a narrow column.
    void ShortDate(std::uint32_t row, std::uint16_t column, QDate date);
    // A time-of-day cell, shown as 15:30.
    void Time(std::uint32_t row, std::uint16_t column, QTime time);
    // Keeps the rows above `row` and the columns left of `column` in view.
    void Freeze(std::uint32_t row, std::uint16_t column);

private:
    friend class XlsxWorkbook;
    XlsxSheet(XlsxWorkbook& workbook, lxw_worksheet* sheet) : workbook_(&workbook), sheet_(sheet) {}
    void String(std::uint32_t row, std::uint16_t column, std::string_view text,
                lxw_format* format, bool fit = true);
    void WriteNumber(std::uint32_t row, std::uint16_t column, double number, lxw_format* format);
    void DateCell(std::uint32_t row, std::uint16_t column, QDate date, lxw_format* format,
                  QStringView shown);
    void Fit(std::uint16_t column, std::size_t characters);
    void SetWidths();

    XlsxWorkbook* workbook_;
    lxw_worksheet* sheet_;
    std::vector<std::size_t> widths_;  // characters, by column
};

class XlsxWorkbook {
public:
    // A workbook whose document properties carry `title` and say it was
    // created at `created`, so that the same content gives the same bytes.
    XlsxWorkbook(std::string_view title, const QDateTime& created);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // A new sheet, after those added before; valid while the workbook is.
    XlsxSheet& AddSheet(std::string_view name);

    // Writes the workbook and returns the file's bytes. Call once.
    std::string Finish();

private:
    friend class XlsxSheet;
    struct Temporary;
    struct Formats {
        lxw_format* heading = nullptr;
        lxw_format* centred = nullptr;
        lxw_format* date = nullptr;
        lxw_format* shortDate = nullptr;
        lxw_format* time = nullptr;
    };

    std::unique_ptr<Temporary> temporary_;
    // The library keeps pointers to these until the workbook is written.
    std::string temporaryFolder_;
    std::string title_;
    lxw_workbook* workbook_ = nullptr;
    Formats formats_;
    std::vector<std::unique_ptr<XlsxSheet>> sheets_;
};

}  // namespace sferandi::outputs
