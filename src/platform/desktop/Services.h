#pragma once
#include "platform/desktop/Browser.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/Prompts.h"

namespace desktop {

// The end of the program: the process ends once the handler that asked for
// it returns; tests record it instead.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end(int code);
    bool requested() const { return m_requested; }
    int code() const { return m_code; }
    void reset() { m_requested = false; m_code = 0; }

protected:
    bool m_requested = false;
    int m_code = 0;
};

// The services every window uses; tests put their doubles in place.
// The setters do not take ownership; nullptr puts the real service back.
class Services {
public:
    static Prompts& prompts();
    static Clock& clock();
    static Browser& browser();
    static ProgramEnd& programEnd();

    static void setPrompts(Prompts* p);
    static void setClock(Clock* c);
    static void setBrowser(Browser* b);
    static void setProgramEnd(ProgramEnd* p);
};

} // namespace desktop
