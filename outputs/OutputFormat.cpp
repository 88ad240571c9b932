#include "OutputFormat.h"

#include <array>

namespace sferandi::cli {

namespace {

constexpr std::array kFormats = {OutputFormat::kText, OutputFormat::kCsv, OutputFormat::kJson,
                                 OutputFormat::kIcs, OutputFormat::kPdf, OutputFormat::kHtml};

}  // namespace

std::string_view OutputFormatName(OutputFormat format) {
    switch (format) {
        case OutputFormat::kText:
            return "testo";
        case OutputFormat::kCsv:
            return "csv";
        case OutputFormat::kJson:
            return "json";
        case OutputFormat::kIcs:
            return "ics";
        case OutputFormat::kPdf:
            return "pdf";
        case OutputFormat::kHtml:
            return "html";
    }
    return {};
}

std::string OutputFormatList() {
    std::string list;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (i > 0) {
            list.append(i + 1 == kFormats.size() ? " e " : ", ");
        }
        list.append(OutputFormatName(kFormats[i]));
    }
    return list;
}

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
    for (const OutputFormat format : kFormats) {
        if (name == OutputFormatName(format)) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
