#pragma once

// The constraints table, read from the season being edited and changed
// only through it. Columns: the kind, the team, and the value (the other
// team of a shared ground, the matchday by number or date, the fixed
// number). Rows of a set that cannot hold together, or wrong in
// themselves, are highlighted; the preview tells which. A new row comes
// last, as a draft that joins the season once its team and value are
// chosen; a row that repeats another, or a club sharing a ground with
// itself, is refused with the reason.

#include <QStringList>
#include <vector>

#include "AskedSeason.h"
#include "ConstraintDraft.h"
#include "SeasonTableModel.h"

namespace sferandi::stagione {

class SeasonDocument;

class ConstraintsModel : public SeasonTableModel {
    Q_OBJECT

public:
    enum Column { kKind, kTeam, kValue, kColumnCount };
    using Kind = season::SeasonConstraint::Kind;

    explicit ConstraintsModel(SeasonDocument* document, QObject* parent = nullptr);

    // The kinds in the order the kind column's editor lists them.
    static const std::vector<Kind>& kinds();
    static QString kindText(Kind kind);
    // What a kind of constraint asks, in a short sentence.
    static QString kindTip(Kind kind);
    // A new row of `kind` for the first team, with a value that fits it.
    static season::SeasonConstraint newConstraint(Kind kind, const season::SeasonSpec& asked);

    // A new last row of `kind`, with nothing chosen yet; the row it is at.
    int startDraft(Kind kind);
    void dropDraft();
    bool isDraft(int row) const;

    void setHighlighted(std::vector<std::size_t> rows, const QString& reason);
    const std::vector<std::size_t>& highlighted() const { return highlighted_; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void valueRefused(const QString& reason);

private:
    void askedChanged();
    QString valueText(const season::SeasonConstraint& constraint) const;
    QVariant draftData(int column, int role) const;
    bool setDraftData(int column, const QVariant& value);
    int draftRow() const;
    void showConstraintRows();
    QString teamName(std::int32_t team) const;
    bool isHighlighted(int row) const;

    SeasonDocument* document_;
    std::optional<ConstraintDraft> draft_;
    // The teams the draft's team and value are positions of.
    std::vector<std::string> draftTeams_;
    std::vector<std::size_t> highlighted_;
    QString reason_;
};

// A matchday written by number ("5") or date ("10/01/2027", "2027-01-10"):
// the constraint's value or date, or nothing when it is neither.
bool ReadMatchdayText(const QString& text, season::SeasonConstraint& constraint);

}  // namespace sferandi::stagione
