#pragma once

// The pieces the printed layouts share: a match, a rest and a numbered team
// as runs of text, each name a run of its own; a paragraph placed at the
// cursor; and a matchday as a block of paragraphs that a column or page
// break never leaves with its heading alone at the foot.

#include <cstdint>
#include <string_view>
#include <vector>

#include "PageFlow.h"
#include "PrintStyle.h"
#include "Season.h"
#include "TextFlow.h"

namespace sferandi::outputs {

// "Casa - Trasferta", the separator kept with the home team's name.
std::vector<TextRun> MatchRuns(const season::Season& season, const season::Fixture& match,
                               const QFont& font);
// The same, then " (sabato 16 ottobre, ore 15:30)" when the home club's own
// kick-off moves the match off its matchday's day or time.
std::vector<TextRun> NotedMatchRuns(const season::Season& season, const season::Fixture& match,
                                    const QFont& font);
// "Riposa: " and the name, on one line while the name's first word fits.
std::vector<TextRun> RestingRuns(const season::Season& season, std::int32_t team,
                                 const QFont& font);
// "3. Atalanta", the team's number (Season::NumberOf) kept with its name.
std::vector<TextRun> NumberedNameRuns(const season::Season& season, std::int32_t team,
                                      const QFont& font);
// A single run.
std::vector<TextRun> Runs(const QString& text, const QFont& font);

// Lays `runs` out across `width` from `left` at the cursor, wrapped with
// continuation lines `indent` further in; returns its height.
qreal PlaceParagraph(PageFlow& flow, const std::vector<TextRun>& runs, qreal left, qreal width,
                     qreal indent = 0);

struct Paragraph {
    std::vector<TextRun> runs;
    qreal indent = 0;  // from the column's left edge
    bool keepWithNext = false;
    FlowedText text;  // laid out by PlaceBlock
};

struct BlockStyle {
    qreal hangingIndent = 0;  // of every paragraph's continuation lines
    qreal ruleGap = 0;        // under the first paragraph, with a rule in it
    qreal after = 0;          // below the block
};

// The whole block in one column when it fits in one; otherwise broken
// between paragraphs, never after one kept with the next.
void PlaceBlock(PageFlow& flow, std::vector<Paragraph>& block, const BlockStyle& style);

// Whether the matchday's date goes in full under its heading, or short
// ("dom 10/01/2027, 15:00") on the same line.
enum class DatePlace { kOwnLine, kBesideHeading };

// A matchday as the calendar prints it: its heading ("Giornata 3
// (andata)"), its date, its matches (each with the ground it is played on
// under it, `groundIndent` in, when the home club has one) and its rest;
// FailedMatchdayBlock gives the matchday a classic run could not form,
// with ERRORE under it.
std::vector<Paragraph> MatchdayBlock(const season::Season& season,
                                     const season::SeasonMatchday& matchday,
                                     const PrintFonts& fonts, qreal matchIndent,
                                     qreal groundIndent, DatePlace date);
std::vector<Paragraph> FailedMatchdayBlock(const season::Season& season, const PrintFonts& fonts,
                                           qreal matchIndent, DatePlace date);

}  // namespace sferandi::outputs
