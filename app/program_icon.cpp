#include "app/program_icon.h"

// The icons live in a static library, whose resource initialiser the linker
// would drop unless something refers to it. The macro has to be used outside
// any namespace.
static void RegisterIconResources() { Q_INIT_RESOURCE(velra); }

namespace velra::app {

QIcon ProgramIcon() {
    [[maybe_unused]] static const bool registered = (RegisterIconResources(), true);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/velra32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/velra16.xpm"), QSize(16, 16));
    return icon;
}

}  // namespace velra::app
