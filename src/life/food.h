// Food and drink on the table.
#pragma once

namespace tav {

struct Model;

void ubrsostolaClick(Model& m);

}  // namespace tav
