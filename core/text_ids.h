#pragma once

// Numbers of the texts in the string table. The text of the current language is the entry
// LanguageOffset + id.
namespace TextId {
inline constexpr int NewGameInProgress = 50; // "Neues Spiel in Arbeit..."
inline constexpr int GoAhead = 51;           // "Lege los!"
inline constexpr int Thinking = 52;          // "Bin am Denken..."
inline constexpr int NoLuck = 53;            // "Kein Glück hier"
inline constexpr int GameOver = 54;          // "«Game over» :-("
inline constexpr int YouWon = 55;            // "Du hast gewonnen!"
inline constexpr int RestoringGame = 56;     // "Spiel wiederherstellen"
inline constexpr int TakingBack = 57;        // "Zug zurücknehmen..."
inline constexpr int UndoFailed = 58;        // "Fehler beim Undo...."
inline constexpr int Error = 100;            // "Fehler!"
inline constexpr int StartFailed = 101;
inline constexpr int ClickOnField = 102;     // "Bitte aufs Spielfeld klicken!"
inline constexpr int ThatIsThePicture = 103; // "Das ist das Bild."
inline constexpr int CheatAlarm = 104;
inline constexpr int RockRefused = 105;
inline constexpr int ContinueQuestion = 158; // "Weiterfahren?"
} // namespace TextId
