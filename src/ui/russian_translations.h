// Qt's own texts in Russian: the standard dialogs and the input line's menu speak the program's
// language whatever the system's locale.
#pragma once

class QCoreApplication;

namespace tav {

// Loads Qt's Russian translations into the application. False when they are not installed (the
// dialogs then stay in Qt's English).
bool InstallRussianTranslations(QCoreApplication& app);

}  // namespace tav
