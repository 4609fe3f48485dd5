#pragma once

// How labels and tool bars read to assistive technology.
//
// A label: Qt names a label by its text and, when that
// is empty, by the title of the group box around it, so an empty value in the Selection
// box read "Selection". Here a label is named by its text alone, after its caption when
// it has one: a value that only shows a number ("0:33") reads "Zone 1 time: 0:33".
//
// The caption is the label's dynamic property AccessibleCaption, or else the text of the
// label whose buddy it is (a figure tied to its caption with QLabel::setBuddy). A label
// whose accessible name is set reads that name, as in Qt. A change of its text is announced by QLabel itself.
//
// A tool bar reads its accessible name, or else its window title, as they are now: Qt's own
// interface keeps the title the tool bar had when it was first asked, which a language switch
// does not change.
namespace zorvan {

inline constexpr char AccessibleCaption[] = "accessibleCaption";

// Installs the interface for every QLabel created or asked for afterwards; once is enough,
// later calls do nothing.
void installAccessibility();

} // namespace zorvan
