// The database part links Qt Core alone: no widget reaches it.
#include <QWidget>
