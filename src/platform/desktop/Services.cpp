#include "platform/desktop/Services.h"

namespace desktop {

namespace {
template <typename T, typename Real>
struct Slot {
    T* current = nullptr;
    T& get()
    {
        static Real real;
        return current ? *current : real;
    }
};

Slot<Prompts, WidgetPrompts> prompts_;
Slot<Clock, Clock> clock_;
Slot<Browser, SystemBrowser> browser_;
Slot<FileOps, FileOps> files_;
} // namespace

Prompts& Services::prompts() { return prompts_.get(); }
Clock& Services::clock() { return clock_.get(); }
Browser& Services::browser() { return browser_.get(); }
FileOps& Services::files() { return files_.get(); }

void Services::setPrompts(Prompts* p) { prompts_.current = p; }
void Services::setClock(Clock* c) { clock_.current = c; }
void Services::setBrowser(Browser* b) { browser_.current = b; }
void Services::setFiles(FileOps* f) { files_.current = f; }

} // namespace desktop
