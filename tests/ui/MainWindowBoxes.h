#pragma once

// The message boxes of the main window, each whole: over which window, what
// it says, under which caption, with which buttons, icon and default
// button. The tests compare what was shown with these.

#include <QString>

#include "DialogScript.h"
#include "MessageBox.h"

namespace sferandi::testing::boxes {

// The main window owns its boxes; their caption is the program's title.
inline const char* const kOwner = "FormMain";
inline const char* const kCaption = "Sferandi";

// Refusals: OK alone, with the warning icon.
inline BoxCall TeamLimit() {
    return {kOwner, QStringLiteral("Impossibile aggiungere: numero massimo di squadre raggiunto."), kCaption,
            platform::MB_OK | platform::MB_ICONWARNING};
}
inline BoxCall NoSelection() {
    return {kOwner, QStringLiteral("Impossibile eliminare: nessuna squadra selezionata."), kCaption,
            platform::MB_OK | platform::MB_ICONWARNING};
}
inline BoxCall TooFewTeams() {
    return {kOwner, QStringLiteral("Impossibile creare il campionato: sono necessarie almeno due squadre."),
            kCaption, platform::MB_OK | platform::MB_ICONWARNING};
}

// Questions: Sì, No and Annulla, with the question icon; Enter answers the
// default button, Sì but when leaving the program.
inline BoxCall DeleteQuestion() {
    return {kOwner, QStringLiteral("Eliminare la squadra selezionata?"), kCaption,
            platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON1};
}
inline BoxCall CreateQuestion() {
    return {kOwner, QStringLiteral("Creare il campionato?"), kCaption,
            platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON1};
}
inline BoxCall ExitQuestion() {
    return {kOwner, QStringLiteral("Sei sicuro di voler uscire?"), kCaption,
            platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON3};
}

// An error that stopped a command, or the start-up before there was a
// window to own the box: OK alone, with the stop icon.
inline BoxCall Error(const QString& text, const QString& owner = kOwner) {
    return {owner, text, kCaption, platform::MB_OK | platform::MB_ICONSTOP};
}

}  // namespace sferandi::testing::boxes
