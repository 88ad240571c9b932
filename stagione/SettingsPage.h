#pragma once

// The "Stagione" page: the championship's name, method and legs, the draw and its seed, the dates of
// the matchdays (start, cadence, skipped dates) and the kick-off time with
// its zone and duration. The fields show the season as it stands; each
// change is an undoable edit. Built when first shown or asked for.

#include <cstdint>

#include "AskedSeason.h"
#include "DeferredPage.h"
#include "Preview.h"
#include "ui_SettingsPage.h"

namespace sferandi::stagione {

class SeasonDocument;

class SettingsPage : public DeferredPage {
    Q_OBJECT

public:
    explicit SettingsPage(SeasonDocument* document, QWidget* parent = nullptr);

    Ui::SettingsPage& ui() {
        ensureBuilt();
        return ui_;
    }

    // The zone a new kick-off time starts with.
    static QString defaultZone() { return QStringLiteral("Europe/Rome"); }

public slots:
    // Draws the numbers with the seed the field holds, or with a new one
    // when it is empty.
    void draw();
    // Draws them with a new seed, whatever the field holds.
    void drawAnew();
    // Lists each team with the number the planned season gives it.
    void showPreview(const sferandi::stagione::PreviewPtr& preview);

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;

private:
    void fillZoneList();
    void connectSignals();
    void refresh();
    void setName(const QString& text);
    void setMethod(int index);
    void setLegs(int index);
    void setDatesOn(bool on);
    void setKickOffOn(bool on);
    void setZone(const QString& text);
    void setSeed(const QString& text);
    void drawWith(std::uint64_t seed);
    void showNumbers();
    void addSkipped();
    void addPause();
    void setReturnFrom(bool on);
    void refreshSkipped(const season::SeasonSpec& asked);
    void removeSkipped();

    Ui::SettingsPage ui_;
    SeasonDocument* document_;
    PreviewPtr preview_;
};

}  // namespace sferandi::stagione
