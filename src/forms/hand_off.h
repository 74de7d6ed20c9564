#pragma once

#include <QString>

namespace vantrelo {

// The four fields of the main window's resonance equation Cp x Lp = Cs x Ls.
enum class MainField { T1, T2, T3, T4 };

// How a calculator window reaches the main window without naming it: the
// program's shell implements this and registers the main window with
// SetHandOffReceiver at start-up.
class HandOffReceiver {
public:
    virtual ~HandOffReceiver() = default;
    // The text of one field (loads the main window, hidden, if needed).
    virtual QString read(MainField field) = 0;
    // Writes one field; its change handling runs as for any assigned text.
    virtual void write(MainField field, const QString& text) = 0;
    // Shows the main window and brings it to the front.
    virtual void showMain() = 0;
};

// Installs the receiver (not owned; nullptr removes it).
void SetHandOffReceiver(HandOffReceiver* receiver);
// The installed receiver; a logic error when the shell has installed none.
HandOffReceiver& HandOff();

// A calculator's done button: the text goes unchanged into the field, then
// the main window comes to the front.
inline void HandToMainWindow(MainField field, const QString& text) {
    HandOff().write(field, text);
    HandOff().showMain();
}

}  // namespace vantrelo
