#include "platform/desktop/Services.h"
#include "platform/db/ReadAhead.h"

#include <QCoreApplication>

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
Slot<ProgramEnd, ProgramEnd> end_;
} // namespace

Prompts& Services::prompts() { return prompts_.get(); }
Clock& Services::clock() { return clock_.get(); }
Browser& Services::browser() { return browser_.get(); }
ProgramEnd& Services::programEnd() { return end_.get(); }

void Services::setPrompts(Prompts* p) { prompts_.current = p; }
void Services::setClock(Clock* c)
{
    clock_.current = c;
    // The database layer's read-ahead blocks age on the same clock.
    if (c)
        db::ReadAhead::setClock([c] { return c->msecs(); });
    else
        db::ReadAhead::setClock({});
}
void Services::setBrowser(Browser* b) { browser_.current = b; }
void Services::setProgramEnd(ProgramEnd* p) { end_.current = p; }

void ProgramEnd::end(int code)
{
    m_requested = true;
    m_code = code;
    // Every event loop, the modal ones too, ends; main() returns the code.
    QCoreApplication::exit(code);
}

} // namespace desktop
