#include "XlsxWorkbook.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "FileAccessFault.h"
#include "QuietStandardError.h"
#include "XlsxLibrary.h"

namespace sferandi::outputs {

namespace {

// Wide enough for a long name, narrow enough to keep the next column in view.
constexpr std::size_t kMaxColumnWidth = 60;
// A little room beside the widest text, as a spreadsheet's own fitting leaves.
constexpr double kColumnPadding = 2.0;

// The system's reason behind a failure to write the library's files, when
// it is one a user can act on (a full disk), or nothing.
std::string DiskCause(int cause) {
    switch (cause) {
        case ENOSPC:
        case EDQUOT:
        case EIO:
        case EACCES:
        case EPERM:
        case EROFS:
        case EFBIG:
        case EMFILE:
        case ENFILE:
            return season::SystemErrorText(cause);
        default:
            return {};
    }
}

// `cause`: the error number the library left, which its own codes do not
// tell (a full temporary folder shows as a failed compression).
std::string Reason(lxw_error error, int cause = 0) {
    if (error != LXW_ERROR_MEMORY_MALLOC_FAILED && error != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
        if (const std::string disk = DiskCause(cause); !disk.empty()) {
            return "i file temporanei non si possono scrivere nella cartella " +
                   QDir::tempPath().toStdString() + ": " + disk;
        }
    }
    switch (error) {
        case LXW_NO_ERROR:
            return {};
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return "memoria esaurita";
        case LXW_ERROR_CREATING_XLSX_FILE:
            return "il file temporaneo non si può creare";
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
            return "i file temporanei non si possono creare nella cartella " +
                   QDir::tempPath().toStdString();
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_PARAMETER_ERROR:
        case LXW_ERROR_ZIP_BAD_ZIP_FILE:
        case LXW_ERROR_ZIP_INTERNAL_ERROR:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE:
            return "la compressione del file non è riuscita";
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
            return "un testo supera i 32767 caratteri che una cella può contenere";
        default:
            return "errore " + std::to_string(static_cast<int>(error)) +
                   " della libreria libxlsxwriter";
    }
}

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR) {
        throw XlsxError(Reason(error));
    }
}

template <typename Pointer>
Pointer* Made(Pointer* made) {
    if (made == nullptr) {
        throw XlsxError(Reason(LXW_ERROR_MEMORY_MALLOC_FAILED));
    }
    return made;
}

// Characters a text takes on screen: its code points.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

// The library reads a creation time of 0 as "now": the start of 1970, the
// moment of a stamp that is no date, is written one second later instead.
time_t CreationTime(const QDateTime& created) {
    const qint64 seconds = created.toSecsSinceEpoch();
    return static_cast<time_t>(seconds == 0 ? 1 : seconds);
}

// The temporary folder, or nothing when TMPDIR names one that is missing:
// Qt then gives an empty path, which would put the file in the working
// folder.
std::string TemporaryFolder() {
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        throw XlsxError("il file temporaneo non si può creare: la cartella " +
                        qEnvironmentVariable("TMPDIR").toStdString() + " non esiste");
    }
    return folder.toStdString();
}

// Numbers, dates, times and headings are centred in their columns, so that
// a short number sits under its heading instead of against the next
// column's text; names keep to the left.
lxw_format* Centred(lxw_workbook* workbook, const char* numberFormat = nullptr) {
    lxw_format* format = Made(Xlsx().workbook_add_format(workbook));
    Xlsx().format_set_align(format, LXW_ALIGN_CENTER);
    if (numberFormat != nullptr) {
        Xlsx().format_set_num_format(format, numberFormat);
    }
    return format;
}

}  // namespace

struct XlsxWorkbook::Temporary {
    explicit Temporary(const std::string& folder)
        : file(QString::fromStdString(folder) + QStringLiteral("/sferandi-XXXXXX.xlsx")) {}
    QTemporaryFile file;
};

void XlsxSheet::Heading(std::uint32_t row, std::uint16_t column, std::string_view text) {
    String(row, column, text, workbook_->formats_.heading);
}

void XlsxSheet::Text(std::uint32_t row, std::uint16_t column, std::string_view text) {
    String(row, column, text, nullptr);
}

void XlsxSheet::CentredText(std::uint32_t row, std::uint16_t column, std::string_view text) {
    String(row, column, text, workbook_->formats_.centred);
}

void XlsxSheet::Note(std::uint32_t row, std::uint16_t column, std::string_view text) {
    String(row, column, text, nullptr, false);
}

void XlsxSheet::String(std::uint32_t row, std::uint16_t column, std::string_view text,
                       lxw_format* format, bool fit) {
    if (text.empty()) {
        return;
    }
    // Written as a string cell: a name such as "=1+1" stays a name.
    const std::string terminated(text);
    Check(Xlsx().worksheet_write_string(sheet_, row, column, terminated.c_str(), format));
    if (fit) {
        Fit(column, Characters(text));
    }
}

void XlsxSheet::Number(std::uint32_t row, std::uint16_t column, double number) {
    WriteNumber(row, column, number, workbook_->formats_.centred);
}

void XlsxSheet::HeadingNumber(std::uint32_t row, std::uint16_t column, double number) {
    WriteNumber(row, column, number, workbook_->formats_.heading);
}

void XlsxSheet::WriteNumber(std::uint32_t row, std::uint16_t column, double number,
                            lxw_format* format) {
    Check(Xlsx().worksheet_write_number(sheet_, row, column, number, format));
    Fit(column, std::to_string(static_cast<long long>(std::llround(number))).size());
}

void XlsxSheet::Date(std::uint32_t row, std::uint16_t column, QDate date) {
    DateCell(row, column, date, workbook_->formats_.date, u"dd/MM/yyyy");
}

void XlsxSheet::ShortDate(std::uint32_t row, std::uint16_t column, QDate date) {
    DateCell(row, column, date, workbook_->formats_.shortDate, u"dd/MM");
}

void XlsxSheet::DateCell(std::uint32_t row, std::uint16_t column, QDate date, lxw_format* format,
                         QStringView shown) {
    const std::string text = date.toString(shown).toStdString();
    // A spreadsheet's dates start on 1 January 1900: an earlier one, which
    // a season may have, is written as the text the cell would show.
    if (date < QDate(1900, 1, 1)) {
        String(row, column, text, workbook_->formats_.centred);
        return;
    }
    lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0.0};
    Check(Xlsx().worksheet_write_datetime(sheet_, row, column, &value, format));
    Fit(column, text.size());
}

void XlsxSheet::Time(std::uint32_t row, std::uint16_t column, QTime time) {
    // A date of all zeros makes the cell a time of day alone.
    lxw_datetime value{0, 0, 0, time.hour(), time.minute(), static_cast<double>(time.second())};
    Check(Xlsx().worksheet_write_datetime(sheet_, row, column, &value, workbook_->formats_.time));
    Fit(column, 5);  // 15:30
}

void XlsxSheet::Freeze(std::uint32_t row, std::uint16_t column) {
    Xlsx().worksheet_freeze_panes(sheet_, row, column);
}

void XlsxSheet::Fit(std::uint16_t column, std::size_t characters) {
    if (widths_.size() <= column) {
        widths_.resize(column + 1u, 0);
    }
    widths_[column] = std::max(widths_[column], std::min(characters, kMaxColumnWidth));
}

void XlsxSheet::SetWidths() {
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        if (widths_[column] > 0) {
            const auto index = static_cast<lxw_col_t>(column);
            Check(Xlsx().worksheet_set_column(sheet_, index, index,
                                       static_cast<double>(widths_[column]) + kColumnPadding,
                                       nullptr));
        }
    }
}

XlsxWorkbook::XlsxWorkbook(std::string_view title, const QDateTime& created)
    : temporaryFolder_(TemporaryFolder()), title_(title) {
    Xlsx();  // a library that cannot be opened is said before a file is made
    temporary_ = std::make_unique<Temporary>(temporaryFolder_);
    // Created empty and readable by this user alone; the library fills it.
    if (!temporary_->file.open()) {
        throw XlsxError("il file temporaneo non si può creare nella cartella " +
                        temporaryFolder_ + " (" + temporary_->file.errorString().toStdString() +
                        ")");
    }
    // The library's own working files go where the environment says too.
    lxw_workbook_options options{};
    options.tmpdir = temporaryFolder_.data();
    {
        const QuietStandardError quiet;
        workbook_ = Made(Xlsx().workbook_new_opt(
            QFile::encodeName(temporary_->file.fileName()).constData(), &options));
    }
    try {
        lxw_doc_properties properties{};
        properties.title = title_.data();
        properties.created = CreationTime(created);
        Check(Xlsx().workbook_set_properties(workbook_, &properties));
        formats_.heading = Centred(workbook_);
        Xlsx().format_set_bold(formats_.heading);
        formats_.centred = Centred(workbook_);
        formats_.date = Centred(workbook_, "dd/mm/yyyy");
        formats_.shortDate = Centred(workbook_, "dd/mm");
        formats_.time = Centred(workbook_, "hh:mm");
    } catch (...) {
        Xlsx().lxw_workbook_free(workbook_);
        throw;
    }
}

XlsxWorkbook::~XlsxWorkbook() {
    // Not written: the library's memory alone is given back.
    if (workbook_ != nullptr) {
        Xlsx().lxw_workbook_free(workbook_);
    }
}

XlsxSheet& XlsxWorkbook::AddSheet(std::string_view name) {
    const std::string terminated(name);
    lxw_worksheet* sheet = nullptr;
    {
        const QuietStandardError quiet;
        sheet = Xlsx().workbook_add_worksheet(workbook_, terminated.c_str());
    }
    if (sheet == nullptr) {
        throw XlsxError("il foglio \"" + terminated + "\" non si può aggiungere");
    }
    sheets_.push_back(std::unique_ptr<XlsxSheet>(new XlsxSheet(*this, sheet)));
    return *sheets_.back();
}

std::string XlsxWorkbook::Finish() {
    for (const auto& sheet : sheets_) {
        sheet->SetWidths();
    }
    // workbook_close frees the workbook whatever it returns.
    lxw_workbook* workbook = std::exchange(workbook_, nullptr);
    lxw_error closed = LXW_NO_ERROR;
    int cause = 0;
    {
        const QuietStandardError quiet;
        errno = 0;
        closed = Xlsx().workbook_close(workbook);
        cause = errno;
    }
    if (closed != LXW_NO_ERROR) {
        throw XlsxError(Reason(closed, cause));
    }
    QTemporaryFile& file = temporary_->file;
    if (!file.seek(0)) {
        throw XlsxError("il file temporaneo non si può rileggere");
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        throw XlsxError("il file temporaneo non si può rileggere");
    }
    return bytes.toStdString();
}

}  // namespace sferandi::outputs
