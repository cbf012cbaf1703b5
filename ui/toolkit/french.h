#pragma once
// The toolkit's own texts in French (stock buttons, dialogs, context menus),
// whatever the process locale.

class QCoreApplication;

namespace trix {

// Makes French the default locale and installs Qt's French translation from
// the system's Qt translations. False when the translation is missing: the
// program still runs, its own texts are French anyway.
bool useFrench(QCoreApplication& app);

}  // namespace trix
