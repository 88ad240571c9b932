#pragma once

// The rules a team name obeys, whichever front end it comes from, and the
// check on the header's date-time stamp.

#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>

namespace sferandi::season {

// What keeps a piece of text from being used, if anything.
enum class TextFault {
    kNone,
    kNotUtf8,
    kTooLong,
    kLineBreak,
    kControlCharacter,
    kByteOrderMark,  // opening the name: a file's mark left in by an editor
};

// The longest team name, in UTF-16 units as the windows' fields count (a
// character beyond the Basic Multilingual Plane takes two), and
// the most bytes such a name takes in UTF-8: three for each unit of the
// Basic Multilingual Plane, four for each pair of units beyond it.
inline constexpr std::size_t kMaxNameLength = 255;
inline constexpr std::size_t kMaxNameBytes = 3 * kMaxNameLength;

// A team name as the roster would store it: trimmed of every character with
// code 32 or below at both ends. An empty name carries no fault; the caller
// skips it, as the roster skips a blank entry.
struct TeamNameText {
    TextFault fault = TextFault::kNone;
    std::string name;
};

// The text must be well-formed UTF-8 of at most kMaxNameLength units as
// given (blanks at the ends count, as they do in the field) and, once
// trimmed, hold no line break (CR, LF, U+2028, U+2029): a name is one line
// of the report. Nor may it hold another control character, which every
// output format would carry on: those of C0 but the tab, DEL, those of C1,
// and the byte-order mark (the one opening standard input is no part of a
// name; one opening the name itself is told apart, kByteOrderMark).
TeamNameText CleanTeamName(std::string_view raw);

// Whether the bytes are well-formed UTF-8, strictly (no overlong forms,
// surrogates or cut-off sequences).
bool IsWellFormedUtf8(std::string_view bytes);

// The stamp is written as given, so it must be one line of UTF-8 without
// control characters but the tab, which would reach the terminal.
TextFault CheckStampText(std::string_view raw);

// Whether the text is UTF-8 on one line, so that it can be quoted in a
// message.
bool IsOneLine(std::string_view raw);

// The text with each character that could break or reorder a message's line,
// or hide in it, written as an escape: "\x1B", "\u0085", "\u2028", "\u202E",
// "\U000E0001". Those are the control characters but the tab, the format
// characters but the joiners (U+200C, U+200D), the line and paragraph
// separators, and, in a QString, a surrogate without its pair ("\uD800").
// Text that is not UTF-8 is returned as given: Quoted() never quotes it.
std::string EscapeControlCharacters(std::string_view utf8);
std::string EscapeControlCharacters(QStringView text);

}  // namespace sferandi::season
