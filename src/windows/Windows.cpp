#include "Windows.h"

#include "Form2.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form9.h"

std::unique_ptr<TForm1> CreateWindows() {
    auto form1 = std::make_unique<TForm1>();
    new TForm2(form1.get());
    new TForm5(form1.get());
    new TForm6(form1.get());
    new TForm7(form1.get());
    new TForm9(form1.get());
    return form1;
}
