#pragma once

class QPlainTextEdit;

// Readies a box of several lines (a story, a comment, a message): Tab and Shift+Tab move to
// the next or the previous control, as everywhere else, and never type a tab into the text.
// Every multi-line box of the program goes through here; returns the box.
QPlainTextEdit *PreparerMultiligne(QPlainTextEdit *boite);
