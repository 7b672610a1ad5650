// The save, load and export commands of the File menu.
#include "app/form1.h"

namespace fermi::window {

void TForm1::N981Click() {}
void TForm1::NT1Click() {}
void TForm1::N982Click() {}
void TForm1::NT2Click() {}
void TForm1::Close1Click() {}

}  // namespace fermi::window
