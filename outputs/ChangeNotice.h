#pragma once

// The committee's notice of changes ("Variazioni al calendario"): the
// changes recorded since a date, grouped by matchday in the usual words
// ("Gara rinviata a data da destinarsi", "Gara posticipata a ...",
// "Inversione di campo", "Gara da disputarsi sul campo ..."), then every
// match still to be recovered. The same words in the text notice and in
// the printed one.

#include <QDate>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PrintedTexts.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

inline constexpr std::string_view kNoticeTitle = "Variazioni al calendario";
inline constexpr std::string_view kToRecoverTitle = "Gare da recuperare";

struct NoticeLine {
    std::string match;  // "Atalanta - Bologna", a club, or empty for a whole matchday
    std::string words;  // "Gara rinviata a data da destinarsi (motivo: neve)"
};

struct NoticeGroup {
    std::string heading;  // "Giornata 3 (andata)", or "Calendario"
    std::vector<NoticeLine> lines;
};

struct ChangeNotice {
    std::vector<DetailRow> details;
    std::vector<NoticeGroup> groups;   // by matchday, in order
    std::vector<NoticeLine> toRecover; // "Giornata 3 (andata): ..." in `match`
};

// The changes recorded on or after `since` (a day in the calendar's zone;
// every change without it), written at `compiled`.
ChangeNotice ChangeNoticeOf(const season::Season& season, std::optional<QDate> since,
                            std::string_view compiled);

// The notice as plain text, at the context's moment.
std::string ChangeNoticeText(const season::Season& season, std::optional<QDate> since,
                             const RunContext& context);

// "Atalanta - Bologna: Gara rinviata a data da destinarsi", or the words
// alone for a line without a match.
std::string NoticeLineText(const NoticeLine& line);

}  // namespace sferandi::outputs
