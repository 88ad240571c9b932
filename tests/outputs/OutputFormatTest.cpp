// The one registry of formats: the names the command line takes (and the
// list its messages give, byte for byte), and what a front end needs to
// save a file of each.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "OutputFormat.h"

namespace {

using sferandi::outputs::FormatInfo;
using sferandi::outputs::InfoOf;
using sferandi::outputs::OutputFormat;
using sferandi::outputs::OutputFormatList;
using sferandi::outputs::OutputFormatName;
using sferandi::outputs::OutputFormats;
using sferandi::outputs::ParseOutputFormat;

TEST(FormatRegistry, NamesReadBackAndTheListKeepsItsBytes) {
    // Besides the names, this fixes their order and the separators: commas, then " e " before the
    // last one.
    EXPECT_EQ(OutputFormatList(), "testo, csv, json, ics, pdf, html e xlsx");
    for (const FormatInfo& info : OutputFormats()) {
        EXPECT_EQ(ParseOutputFormat(info.name), info.format) << info.name;
        EXPECT_EQ(OutputFormatName(info.format), info.name);
        // Comparing addresses, not values, shows that InfoOf hands out the registry's own entry; a
        // returned copy would fail here even with equal fields.
        EXPECT_EQ(&InfoOf(info.format), &info);
    }
    // Near misses in case, in a trailing space or in the word itself: a name has to match exactly,
    // and a miss gives nullopt, not a default format.
    for (const char* unknown : {"", "PDF", "Testo", "text", "csv ", "ical"}) {
        EXPECT_EQ(ParseOutputFormat(unknown), std::nullopt) << unknown;
    }
}

TEST(FormatRegistry, EachFormatHasItsOwnFileOnlyTheIcsNeedsDatesAndTwoAreBinary) {
    // A set drops duplicates, so two formats sharing an extension, a MIME type or a label would
    // leave that set smaller than the registry in the size checks below.
    std::set<std::string_view> extensions;
    std::set<std::string_view> types;
    std::set<std::string_view> labels;
    for (const FormatInfo& info : OutputFormats()) {
        extensions.insert(info.extension);
        types.insert(info.mimeType);
        labels.insert(info.label);
        EXPECT_EQ(info.needsDates, info.format == OutputFormat::kIcs) << info.name;
        EXPECT_EQ(info.binary,
                  info.format == OutputFormat::kPdf || info.format == OutputFormat::kXlsx)
            << info.name;
        // Extensions are stored bare, as in "ics", so whoever builds a file name has to put in the
        // dot.
        EXPECT_FALSE(info.extension.starts_with('.')) << info.name;
    }
    EXPECT_EQ(extensions.size(), OutputFormats().size());
    EXPECT_EQ(types.size(), OutputFormats().size());
    EXPECT_EQ(labels.size(), OutputFormats().size());
    EXPECT_EQ(InfoOf(OutputFormat::kPdf).mimeType, "application/pdf");
    EXPECT_EQ(InfoOf(OutputFormat::kIcs).extension, "ics");
    EXPECT_EQ(InfoOf(OutputFormat::kXlsx).extension, "xlsx");
    EXPECT_EQ(InfoOf(OutputFormat::kXlsx).mimeType,
              "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
}

}  // namespace
