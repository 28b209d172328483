// The database part knows no widget, nor the rest of the platform.
#include <QWidget>
#include <QtWidgets/QLineEdit>
#include "../forms/Urlap.h"
