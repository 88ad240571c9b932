#include "CsvField.h"

namespace sferandi::outputs {

namespace {

// Spreadsheets split on the semicolon too when their locale uses the comma
// as decimal mark (Italian among them), so it is quoted like the comma.
constexpr std::string_view kNeedsQuotes = ",;\"\r\n";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsBlankByte(char byte) {
    return static_cast<unsigned char>(byte) <= 0x20 || byte == '\x7F';
}

// Importers that trim unquoted fields would drop these; quoted, they stay.
bool HasBlankAtAnEnd(std::string_view field) {
    return IsBlankByte(field.front()) || IsBlankByte(field.back()) ||
           field.starts_with(kNoBreakSpace) || field.ends_with(kNoBreakSpace);
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
    if (field.empty() ||
        (field.find_first_of(kNeedsQuotes) == std::string_view::npos && !HasBlankAtAnEnd(field))) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace sferandi::outputs
