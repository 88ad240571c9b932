/*
 * Turns the season's change records into one HTML section. ChangeNoticeOf chooses and words the
 * changes; the code here wraps its groups, then the matches to recover, in headings and lists,
 * passing their texts through the escaping helper.
 */
#include "SiteChanges.h"

#include "ChangeNotice.h"
#include "DateText.h"
#include "HtmlText.h"

namespace sferandi::outputs {

namespace {

void Text(std::string& html, std::string_view text) { AppendHtmlText(html, text); }

void Lines(std::string& html, const std::vector<NoticeLine>& lines) {
    html.append("<ul class=\"variazioni\">\n");
    for (const NoticeLine& line : lines) {
        html.append("<li>");
        // A line may have no match, and is then its words alone. The bdi keeps a name written
        // right to left from reordering the colon and words after it.
        if (!line.match.empty()) {
            html.append("<bdi>");
            Text(html, line.match);
            html.append("</bdi>: ");
        }
        Text(html, line.words);
        html.append("</li>\n");
    }
    html.append("</ul>\n");
}

}  // namespace

std::string SiteChangesSection(const season::Season& season, std::optional<QDate> since,
                               std::string_view compiled) {
    // Tests the whole log, not the changes since the day: when those are all older, the section
    // still appears and says there are none.
    if (season.changeLog.empty()) {
        return {};
    }
    const ChangeNotice notice = ChangeNoticeOf(season, since, compiled);
    std::string html = "<section class=\"variazioni\">\n<h2>";
    Text(html, kNoticeTitle);
    html.append("</h2>\n");
    if (notice.groups.empty()) {
        html.append("<p>");
        Text(html, since ? "Nessuna variazione registrata da " + ItalianDate(*since) + "."
                         : std::string("Nessuna variazione registrata."));
        html.append("</p>\n");
    }
    for (const NoticeGroup& group : notice.groups) {
        html.append("<h3>");
        Text(html, group.heading);
        html.append("</h3>\n");
        Lines(html, group.lines);
    }
    if (!notice.toRecover.empty()) {
        html.append("<h3>");
        Text(html, kToRecoverTitle);
        html.append("</h3>\n");
        Lines(html, notice.toRecover);
    }
    html.append("</section>\n");
    return html;
}

}  // namespace sferandi::outputs
