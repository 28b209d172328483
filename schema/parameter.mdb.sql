-- parameter.mdb: Settings: the parameters record, the print setting, the document-text dictionary
-- and the currency pairs of the converter.
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- The installation's settings record, kept at one row: logo path, copies, decimal places, home currency, folders, document-number suffixes, remark and print options.
-- Columns 0 to 13 in this order (the grid's key rules go by position; the logo path is read as the first column); the last five in any order.
CREATE TABLE "EmblemaPath" (
    "EmblemaPath" TEXT COLLATE HU CHECK (length("EmblemaPath") <= 255),  -- length open: 255; path and file name of the logo picture (typing stops at 100)
    "Példányszám" INTEGER,  -- number of copies, one digit
    "Tizedes" INTEGER,  -- general decimal places, one digit 0 to 3
    "DevizaNem" TEXT COLLATE HU CHECK (length("DevizaNem") <= 3),  -- length open: 3, the home currency code as typed ("Ft")
    "PolvexPath" TEXT COLLATE HU CHECK (length("PolvexPath") <= 255),  -- length open: 255; folder of the program (typing stops at 100)
    "InterfacePath" TEXT COLLATE HU CHECK (length("InterfacePath") <= 255),  -- length open: 255; folder of the exchange file (typing stops at 100)
    "SorszámKiegészités" TEXT COLLATE HU CHECK (length("SorszámKiegészités") <= 15),  -- text added to document numbers
    "SorszámKiegészitésKorrBiz" TEXT COLLATE HU CHECK (length("SorszámKiegészitésKorrBiz") <= 15),  -- text added to corrective document numbers
    "MennyiségTizedes" INTEGER,  -- decimal places of quantities, one digit
    "EgységárTizedes" INTEGER,  -- decimal places of unit prices, one digit
    "KorrigBizAthelyez" TEXT COLLATE HU CHECK (length("KorrigBizAthelyez") <= 1),  -- yes/no letter: "I" or "N" (lower case accepted)
    "Megjegyzés1" TEXT COLLATE HU CHECK (length("Megjegyzés1") <= 255),  -- length open: 255; remark (typing stops at 160)
    "Fakturon2Path" TEXT COLLATE HU CHECK (length("Fakturon2Path") <= 255),  -- length open: 255; data folder of the sibling invoicing program (typing stops at 100)
    "ExcelImpPathAndName" TEXT COLLATE HU CHECK (length("ExcelImpPathAndName") <= 255),  -- length open: 255; path and file name of a spreadsheet import file
    "Cikkszám" INTEGER,  -- yes/no: print the article number
    "KVTDTételben" INTEGER,  -- yes/no: print the environmental product fee data under the items
    "KVTDMindigNyom" INTEGER,  -- yes/no: print all environmental product fee data, packaging included
    "FelugróAblakok" INTEGER,  -- yes/no: allow pop-up windows in the master windows
    "KVTDImportCim" TEXT COLLATE HU CHECK (length("KVTDImportCim") <= 255)  -- length open: 255; address of an environmental product fee data import service
);

-- The print setting: one row whose first column holds a one-character setting ("N" when the parameters window creates the row).
CREATE TABLE "Nyomtat" (
    "Beállítás" TEXT COLLATE HU CHECK (length("Beállítás") <= 1)  -- name open: filled by position only; one character
);

-- The document-text dictionary: one row holding, for each fixed Hungarian text of the printed documents, its translation into one foreign language, and the mark that switches the foreign language on.
-- Each translation column is named by the fixed text it translates; an empty translation leaves the text off the print. Columns in this order: the typing limits go by position.
CREATE TABLE "Nyelv" (
    "Készpénzes számla" TEXT COLLATE HU CHECK (length("Készpénzes számla") <= 50),  -- position 0
    "Átutalásos számla" TEXT COLLATE HU CHECK (length("Átutalásos számla") <= 50),  -- position 1
    "Szállítólevél" TEXT COLLATE HU CHECK (length("Szállítólevél") <= 50),  -- position 2
    "Utánvétes számla" TEXT COLLATE HU CHECK (length("Utánvétes számla") <= 50),  -- position 3
    "Nyugta" TEXT COLLATE HU CHECK (length("Nyugta") <= 50),  -- position 4
    "Proforma számla" TEXT COLLATE HU CHECK (length("Proforma számla") <= 50),  -- position 5
    "Helyesbítő számla" TEXT COLLATE HU CHECK (length("Helyesbítő számla") <= 50),  -- position 6
    "Eladó" TEXT COLLATE HU CHECK (length("Eladó") <= 7),  -- position 7
    "Vevő" TEXT COLLATE HU CHECK (length("Vevő") <= 9),  -- position 8
    "Adószám" TEXT COLLATE HU CHECK (length("Adószám") <= 8),  -- position 9
    "Bankszámlaszám" TEXT COLLATE HU CHECK (length("Bankszámlaszám") <= 11),  -- position 10
    "Lap" TEXT COLLATE HU CHECK (length("Lap") <= 4),  -- position 11
    "Db" TEXT COLLATE HU CHECK (length("Db") <= 4),  -- position 12
    "VTSZ" TEXT COLLATE HU CHECK (length("VTSZ") <= 5),  -- position 13
    "Mennyiség" TEXT COLLATE HU CHECK (length("Mennyiség") <= 8),  -- position 14
    "Egység" TEXT COLLATE HU CHECK (length("Egység") <= 8),  -- position 15
    "Egységár" TEXT COLLATE HU CHECK (length("Egységár") <= 10),  -- position 16
    "Nettó ár" TEXT COLLATE HU CHECK (length("Nettó ár") <= 8),  -- position 17
    "ÁFA" TEXT COLLATE HU CHECK (length("ÁFA") <= 4),  -- position 18
    "ÁFA összege" TEXT COLLATE HU CHECK (length("ÁFA összege") <= 13),  -- position 19
    "Bruttó ár" TEXT COLLATE HU CHECK (length("Bruttó ár") <= 9),  -- position 20
    "Kelte" TEXT COLLATE HU CHECK (length("Kelte") <= 5),  -- position 21
    "Teljesítés" TEXT COLLATE HU CHECK (length("Teljesítés") <= 9),  -- position 22
    "Határidő" TEXT COLLATE HU CHECK (length("Határidő") <= 8),  -- position 23
    "Fizetési mód" TEXT COLLATE HU CHECK (length("Fizetési mód") <= 18),  -- position 24
    "Készpénz" TEXT COLLATE HU CHECK (length("Készpénz") <= 9),  -- position 25
    "Átutalás" TEXT COLLATE HU CHECK (length("Átutalás") <= 20),  -- position 26
    "Utánvét" TEXT COLLATE HU CHECK (length("Utánvét") <= 18),  -- position 27
    "Számla sorszáma" TEXT COLLATE HU CHECK (length("Számla sorszáma") <= 16),  -- position 28
    "Sor" TEXT COLLATE HU CHECK (length("Sor") <= 4),  -- position 29
    "Kód" TEXT COLLATE HU CHECK (length("Kód") <= 5),  -- position 30
    "Megnevezés" TEXT COLLATE HU CHECK (length("Megnevezés") <= 20),  -- position 31
    "Cikkszám" TEXT COLLATE HU CHECK (length("Cikkszám") <= 16),  -- position 32
    "Nettó összesen" TEXT COLLATE HU CHECK (length("Nettó összesen") <= 18),  -- position 33
    "Bruttó összesen" TEXT COLLATE HU CHECK (length("Bruttó összesen") <= 18),  -- position 34
    "ÁFA összesen" TEXT COLLATE HU CHECK (length("ÁFA összesen") <= 13),  -- position 35
    "Fizetendő" TEXT COLLATE HU CHECK (length("Fizetendő") <= 16),  -- position 36
    "Kiállító aláírása" TEXT COLLATE HU CHECK (length("Kiállító aláírása") <= 25),  -- position 37
    "Ft" TEXT COLLATE HU CHECK (length("Ft") <= 3),  -- position 38
    "Telefon" TEXT COLLATE HU CHECK (length("Telefon") <= 3),  -- position 39
    "Mobil" TEXT COLLATE HU CHECK (length("Mobil") <= 7),  -- position 40
    "Átvevő aláírása" TEXT COLLATE HU CHECK (length("Átvevő aláírása") <= 23),  -- position 41
    "Árfolyam" TEXT COLLATE HU CHECK (length("Árfolyam") <= 10),  -- position 42
    "Devizanem" TEXT COLLATE HU CHECK (length("Devizanem") <= 10),  -- position 43
    "Megjegyzés" TEXT COLLATE HU CHECK (length("Megjegyzés") <= 50),  -- position 44
    "Az áru a vételár kiegyenlítéséig az eladó tulajdona" TEXT COLLATE HU CHECK (length("Az áru a vételár kiegyenlítéséig az eladó tulajdona") <= 67),  -- position 45
    "Eredeti példány" TEXT COLLATE HU CHECK (length("Eredeti példány") <= 50),  -- position 46
    "Késedelmes fizetés esetén késedelmi kamatot számítunk fel" TEXT COLLATE HU CHECK (length("Késedelmes fizetés esetén késedelmi kamatot számítunk fel") <= 255),  -- position 47
    "Díj" TEXT COLLATE HU CHECK (length("Díj") <= 4),  -- position 48
    "Dátum" TEXT COLLATE HU CHECK (length("Dátum") <= 7),  -- position 49
    "Szállítási cím" TEXT COLLATE HU CHECK (length("Szállítási cím") <= 50),  -- position 50
    "Közösségi adószám" TEXT COLLATE HU CHECK (length("Közösségi adószám") <= 24),  -- position 51
    "Aktív" INTEGER  -- yes/no: print documents in the foreign language
);

-- Currency pairs of the currency converter: the currency converted from and the currency converted to.
-- Column order is fixed: the converter's grid shows the columns by position. No key; rows in stored (rowid) order.
CREATE TABLE "Valutavalto" (
  "Mit" TEXT COLLATE HU CHECK (length("Mit") <= 3),  -- code of the currency converted from, as in "DevizaKeresk"."DevizaNem"; "HUF" is the forint
  "Mire" TEXT COLLATE HU CHECK (length("Mire") <= 3)  -- code of the currency converted to
);
