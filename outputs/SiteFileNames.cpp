#include "SiteFileNames.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace sferandi::outputs {

namespace {

constexpr std::size_t kMostStemCharacters = 40;
constexpr std::string_view kNamelessStem = "squadra";

// Names some file systems or systems keep for themselves, in any case and
// with any extension: an uploaded "con.html" cannot be copied to Windows.
constexpr std::array<std::string_view, 22> kDeviceNames = {
    "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
    "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};

// Any script written in Latin letters, then those letters without accents
// (ß as ss, æ as ae, ł as l), in lower case.
std::unique_ptr<icu::Transliterator> LatinLetters() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
        "Any-Latin; Latin-ASCII; Lower", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(transliterator) : nullptr;
}

bool IsStemCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// A stem as Stem() and the suffixes make them, whatever file it was read from.
bool IsSafeStem(std::string_view stem) {
    if (stem.empty() || stem.size() > 2 * kMostStemCharacters || stem.front() == '-' ||
        stem.back() == '-' || stem.find("--") != std::string_view::npos) {
        return false;
    }
    return std::all_of(stem.begin(), stem.end(),
                       [](char c) { return IsStemCharacter(c) || c == '-'; });
}

// Letters and digits kept, every run of anything else one "-" between them.
std::string Stem(std::string_view name, const icu::Transliterator* latin) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    if (latin != nullptr) {
        latin->transliterate(text);
    }
    text.toLower();
    std::string letters;
    text.toUTF8String(letters);
    std::string stem;
    bool gap = false;
    for (const char c : letters) {
        if (!IsStemCharacter(c)) {
            gap = true;
            continue;
        }
        if (gap && !stem.empty()) {
            stem.push_back('-');
        }
        gap = false;
        stem.push_back(c);
    }
    if (stem.size() > kMostStemCharacters) {
        // Cut between words where one ends near the limit.
        const std::size_t cut = stem.rfind('-', kMostStemCharacters);
        stem.resize(cut != std::string::npos && cut > kMostStemCharacters / 2 ? cut
                                                                               : kMostStemCharacters);
    }
    return stem.empty() ? std::string(kNamelessStem) : stem;
}

}  // namespace

std::vector<std::string> ClubFileStems(const std::vector<std::string>& teams) {
    return ClubFileStems(teams, {}, {});
}

std::vector<std::string> ClubFileStems(const std::vector<std::string>& teams,
                                       const std::vector<QUuid>& clubIds,
                                       const SiteNameMemory& kept) {
    std::set<std::string, std::less<>> taken(kDeviceNames.begin(), kDeviceNames.end());
    taken.insert(std::string(kSiteCalendarStem));
    taken.insert(std::string(kSiteIndexPage.substr(0, kSiteIndexPage.find('.'))));
    std::vector<std::string> stems(teams.size());
    // First the stems remembered, which no other club may take.
    std::set<std::string, std::less<>> remembered;
    for (std::size_t team = 0; team < teams.size() && team < clubIds.size(); ++team) {
        const auto found = kept.find(clubIds[team]);
        if (found != kept.end() && IsSafeStem(found->second) && !taken.contains(found->second) &&
            remembered.insert(found->second).second) {
            stems[team] = found->second;
        }
    }
    for (const auto& [identity, stem] : kept) {
        taken.insert(stem);
    }
    const std::unique_ptr<icu::Transliterator> latin = LatinLetters();
    for (std::size_t team = 0; team < teams.size(); ++team) {
        if (!stems[team].empty()) {
            continue;
        }
        const std::string stem = Stem(teams[team], latin.get());
        std::string unique = stem;
        for (int suffix = 2; taken.contains(unique); ++suffix) {
            unique = stem + "-" + std::to_string(suffix);
        }
        taken.insert(unique);
        stems[team] = std::move(unique);
    }
    return stems;
}

}  // namespace sferandi::outputs
