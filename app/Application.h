#pragma once

class QTranslator;

// What the program sets up once its application object exists and before its
// windows: its names (which name the per-user data folder), the French locale,
// Qt's own texts in French through `traduction`, and the window icon.
void PreparerApplication(QTranslator& traduction);
