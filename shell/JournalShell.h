#pragma once

#include <QLoggingCategory>

// The shell's log: what the user is told in a sentence, with the details he does not need.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
