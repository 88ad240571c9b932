#include "MatchStates.h"

#include <QLocale>

namespace sferandi::stagione {

namespace {
QString WhenText(const std::optional<season::MatchTime>& when) {
    return when ? MatchTimeText(*when) : QString();
}
}  // namespace

QString MatchTimeText(const season::MatchTime& when) {
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    QString text = italian.toString(when.date, QStringLiteral("ddd dd/MM/yyyy"));
    if (when.kickOff) {
        text += QLatin1Char(' ') + when.kickOff->toString(QStringLiteral("HH:mm"));
    }
    return text;
}

QString StateWord(const season::Fixture& match) {
    switch (match.state) {
        case season::FixtureState::kPlanned:
            break;
        case season::FixtureState::kMoved:
            return QStringLiteral("spostata");
        case season::FixtureState::kPostponed:
            return QStringLiteral("rinviata");
        case season::FixtureState::kCancelled:
            return QStringLiteral("annullata");
    }
    return {};
}

std::optional<QColor> StateColour(const season::Fixture& match) {
    switch (match.state) {
        case season::FixtureState::kPlanned:
            break;
        case season::FixtureState::kMoved:
            return QColor(0xf6, 0xe0, 0x9e);  // amber
        case season::FixtureState::kPostponed:
            return QColor(0xf4, 0xb9, 0xa8);  // salmon
        case season::FixtureState::kCancelled:
            return QColor(0xcf, 0xcf, 0xcf);  // grey
    }
    return std::nullopt;
}

QString StateToolTip(const season::Fixture& match) {
    // A postponed match keeps the date it had; a moved one has it apart.
    switch (match.state) {
        case season::FixtureState::kPlanned:
            break;
        case season::FixtureState::kMoved: {
            const QString was = WhenText(match.Original());
            return was.isEmpty() ? QStringLiteral("Spostata")
                                 : QStringLiteral("Spostata; era in calendario %1").arg(was);
        }
        case season::FixtureState::kPostponed: {
            const QString was = WhenText(match.When());
            return QStringLiteral("Rinviata a data da destinarsi") +
                   (was.isEmpty() ? QString() : QStringLiteral("; era in calendario %1").arg(was));
        }
        case season::FixtureState::kCancelled:
            return QStringLiteral("Annullata");
    }
    return {};
}

}  // namespace sferandi::stagione
