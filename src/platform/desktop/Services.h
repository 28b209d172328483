#pragma once
#include "platform/desktop/Browser.h"
#include "platform/desktop/Clock.h"
#include "platform/desktop/FileOps.h"
#include "platform/desktop/Prompts.h"

namespace desktop {

// The services every window uses; tests put their doubles in place.
// The setters do not take ownership; nullptr puts the real service back.
class Services {
public:
    static Prompts& prompts();
    static Clock& clock();
    static Browser& browser();
    static FileOps& files();

    static void setPrompts(Prompts* p);
    static void setClock(Clock* c);
    static void setBrowser(Browser* b);
    static void setFiles(FileOps* f);
};

} // namespace desktop
