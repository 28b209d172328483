-- betarol.mdb: Articles, suppliers and goods owners, the operator record, country codes,
-- the own customs tariff numbers and the daily exchange rates.
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- The article register: one row per article or service the warehouse stores, receives and issues.
-- 89 columns; code reads and writes them by name and by position (positions 0-38 are the article list's
-- columns, 0-31 are read by the data sheet, 3 is the unit of measure, 0-88 are copied by the article import),
-- so the column order is fixed. Text lengths are the most characters the article window's edit box accepts.
-- No key: nothing requires "cikkszám", or the pair "ARUKOD" + "megnevezés", to be unique.
CREATE TABLE "Cikkszám" (
    "cikkszám"                 TEXT COLLATE HU CHECK (length("cikkszám") <= 30),  -- 0: article number; text, at most 30 characters
    "megnevezés"               TEXT COLLATE HU CHECK (length("megnevezés") <= 100),  -- 1: article name; text, at most 100 characters; half of the stock key
    "vámtarifaszám"            TEXT COLLATE HU CHECK (length("vámtarifaszám") <= 10),  -- 2: customs tariff number; text of digits, at most 10 characters (digits enforced by the edit box)
    "mennyiségi egység"        TEXT COLLATE HU CHECK (length("mennyiségi egység") <= 5),  -- 3: unit of measure; text, at most 5 characters
    "hiba"                     REAL,  -- 4: faulty mark; number: 1 = faulty, 0 = not faulty
    "tarifális megnevezés"     TEXT COLLATE HU CHECK (length("tarifális megnevezés") <= 255),  -- 5: tariff description; text; length open: 255 holds a tariff description
    "flag"                     INTEGER,  -- 6: finished product; yes/no (-1 yes, 0 no)
    "NettoSuly"                REAL,  -- 7: net weight; number
    "ErzekenyAru"              TEXT COLLATE HU CHECK (length("ErzekenyAru") <= 12),  -- 8: sensitive goods; text, at most 12 characters
    "ARUCSOPORT"               TEXT COLLATE HU CHECK (length("ARUCSOPORT") <= 8),  -- 9: goods group; text, at most 8 characters (digits and comma, enforced by the edit box)
    "NETTO"                    REAL,  -- 10: net selling unit price; number
    "AFA"                      REAL,  -- 11: VAT percent; number
    "MENNYISEG"                REAL,  -- 12: stock; number; a cache of the stock computed from receipts and issues
    "BRUTTO"                   REAL,  -- 13: gross selling unit price; number
    "GYARISZAM"                TEXT COLLATE HU CHECK (length("GYARISZAM") <= 30),  -- 14: serial number; text, at most 30 characters
    "GARANCIALE"               DATETEXT,  -- 15: end of warranty; date only, "YYYY-MM-DD"
    "JOVEDEKADO"               REAL,  -- 16: excise duty; number
    "FOGYASZTOA"               REAL,  -- 17: consumption tax; number
    "GONGYOLEG"                TEXT COLLATE HU CHECK (length("GONGYOLEG") <= 255),  -- 18: returnable packaging, I or N; text; length open: 255 (the edit box sets no limit)
    "SZJ"                      TEXT COLLATE HU CHECK (length("SZJ") <= 10),  -- 19: SZJ/VTSZ classification code; text, at most 10 characters
    "PENZNEM"                  TEXT COLLATE HU CHECK (length("PENZNEM") <= 3),  -- 20: currency of the prices; text, at most 3 characters
    "TAM"                      TEXT COLLATE HU CHECK (length("TAM") <= 1),  -- 21: exempt from VAT by subject; text, at most 1 character
    "BESZNETTO"                REAL,  -- 22: net purchase unit price; number
    "ARRESSZAZA"               REAL,  -- 23: margin percent; number
    "MEGJEGYZES"               TEXT COLLATE HU CHECK (length("MEGJEGYZES") <= 60),  -- 24: remark; text, at most 60 characters
    "ARUKOD"                   TEXT COLLATE HU CHECK (length("ARUKOD") <= 8),  -- 25: goods code; text, at most 8 characters; half of the stock key
    "BruttoSuly"               REAL,  -- 26: gross weight; number
    "KulonosMennyiseg"         REAL,  -- 27: special quantity; number
    "KulonosMertekegys"        TEXT COLLATE HU CHECK (length("KulonosMertekegys") <= 255),  -- 28: special unit 1; text; length open: 255 (the edit box sets no limit)
    "GaranciaKezd"             DATETEXT,  -- 29: start of warranty; date only, "YYYY-MM-DD"
    "Származó"                 TEXT COLLATE HU CHECK (length("Származó") <= 255),  -- 30: origin, I or N; text; length open: 255 (the edit box sets no limit)
    "KulonosMertekegyseg"      TEXT COLLATE HU CHECK (length("KulonosMertekegyseg") <= 255),  -- 31: special unit 2; text; filled only by the article import; length open: 255
    "Tárhely1"                 TEXT COLLATE HU CHECK (length("Tárhely1") <= 255),  -- 32: storage place 1; text; length open: 255 (the edit box sets no limit)
    "Tárhely2"                 TEXT COLLATE HU CHECK (length("Tárhely2") <= 255),  -- 33: storage place 2; text; length open: 255
    "Tárhely3"                 TEXT COLLATE HU CHECK (length("Tárhely3") <= 255),  -- 34: storage place 3; text; length open: 255
    "GarancialevélSzáma"       TEXT COLLATE HU CHECK (length("GarancialevélSzáma") <= 255),  -- 35: warranty letter number; shown in the list only; type open: text, 255
    "FotoPath"                 TEXT COLLATE HU CHECK (length("FotoPath") <= 100),  -- 36: path and file name of the product photo; text, at most 100 characters
    "VevoNeve"                 TEXT COLLATE HU CHECK (length("VevoNeve") <= 255),  -- 37: customer name; shown in the list only; type open: text, 255
    "VevoRecordID"             INTEGER,  -- 38: customer record identifier; shown in the list only; type open: whole number, as partner record numbers are
    "Vonalkód"                 TEXT COLLATE HU CHECK (length("Vonalkód") <= 50),  -- 39: barcode; text, at most 50 characters
    "Árfolyam"                 REAL,  -- 40: exchange rate of the foreign-currency prices; number
    "NettoDevizaEgységár"      REAL,  -- 41: net unit price in the foreign currency; number
    "BruttoDevizaEgységár"     REAL,  -- 42: gross unit price in the foreign currency; number
    "Devizanem"                TEXT COLLATE HU CHECK (length("Devizanem") <= 3),  -- 43: foreign currency code; text, at most 3 characters
    "KVTDAdónemKód"            TEXT COLLATE HU CHECK (length("KVTDAdónemKód") <= 3),  -- 44: environmental product fee, tax-type code; text, at most 3 characters
    "KVTDKedvezmény"           REAL,  -- 45: environmental product fee, discount percent; number (the edit box takes at most 3 characters)
    "TermékdíjKód"             TEXT COLLATE HU CHECK (length("TermékdíjKód") <= 7),  -- 46: product-fee (KT) code; text, at most 7 characters
    "TermékdijTételDeviza"     REAL,  -- 47: product-fee rate in the foreign currency; number (the edit box takes at most 3 characters)
    "TermékdíjTétel"           REAL,  -- 48: product-fee rate; number
    "CSKID"                    TEXT COLLATE HU CHECK (length("CSKID") <= 30),  -- 49: packaging-material identifier; text, at most 30 characters
    "EgységnyiSúly"            REAL,  -- 50: unit weight in kilograms for the product fee; number
    "KedvezménySzázalék"       REAL,  -- 51: discount percent; number
    "KVTDMentesség"            TEXT COLLATE HU CHECK (length("KVTDMentesség") <= 255),  -- 52: environmental product fee, exemption; text; length open: 255
    "MentességMértékeSzázalék" REAL,  -- 53: exemption percent; number
    "CsomagolásaVan"           INTEGER,  -- 54: has packaging; only copied; type open: yes/no (-1 yes, 0 no); other values are kept as given
    "CsomagolóAnyag"           TEXT COLLATE HU CHECK (length("CsomagolóAnyag") <= 255),  -- 55: packaging material; text; length open: 255
    "NAVJelleg"                TEXT COLLATE HU CHECK (length("NAVJelleg") <= 20),  -- 56: online invoice, nature of the line; text, at most 20 characters
    "NAVKozvetitettSzolg"      INTEGER,  -- 57: online invoice, mediated service; yes/no (-1 yes, 0 no)
    "NAVBetetdijJellegu"       INTEGER,  -- 58: online invoice, deposit-fee nature; yes/no (-1 yes, 0 no)
    "NAVAtvallalas"            TEXT COLLATE HU CHECK (length("NAVAtvallalas") <= 5),  -- 59: online invoice, product-fee take-over code; text, at most 5 characters
    "NAVAtvallaltOsszeg"       REAL,  -- 60: online invoice, taken-over fee amount in HUF; number (the edit box takes at most 6 characters)
    "NAVTermekaram"            TEXT COLLATE HU CHECK (length("NAVTermekaram") <= 20),  -- 61: online invoice, product stream; text, at most 20 characters
    "NAVVisszaigenylesRaktar"  TEXT COLLATE HU CHECK (length("NAVVisszaigenylesRaktar") <= 20),  -- 62: online invoice, fee claim DEPOSIT or REFUND; text, at most 20 characters
    -- positions 63-88: 26 columns kept for the invoicing program's article layout; nothing names them, only the article import copies them by position
    "Tartalék1"                TEXT COLLATE HU CHECK (length("Tartalék1") <= 255),  -- 63: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék2"                TEXT COLLATE HU CHECK (length("Tartalék2") <= 255),  -- 64: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék3"                TEXT COLLATE HU CHECK (length("Tartalék3") <= 255),  -- 65: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék4"                TEXT COLLATE HU CHECK (length("Tartalék4") <= 255),  -- 66: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék5"                TEXT COLLATE HU CHECK (length("Tartalék5") <= 255),  -- 67: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék6"                TEXT COLLATE HU CHECK (length("Tartalék6") <= 255),  -- 68: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék7"                TEXT COLLATE HU CHECK (length("Tartalék7") <= 255),  -- 69: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék8"                TEXT COLLATE HU CHECK (length("Tartalék8") <= 255),  -- 70: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék9"                TEXT COLLATE HU CHECK (length("Tartalék9") <= 255),  -- 71: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék10"               TEXT COLLATE HU CHECK (length("Tartalék10") <= 255),  -- 72: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék11"               TEXT COLLATE HU CHECK (length("Tartalék11") <= 255),  -- 73: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék12"               TEXT COLLATE HU CHECK (length("Tartalék12") <= 255),  -- 74: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék13"               TEXT COLLATE HU CHECK (length("Tartalék13") <= 255),  -- 75: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék14"               TEXT COLLATE HU CHECK (length("Tartalék14") <= 255),  -- 76: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék15"               TEXT COLLATE HU CHECK (length("Tartalék15") <= 255),  -- 77: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék16"               TEXT COLLATE HU CHECK (length("Tartalék16") <= 255),  -- 78: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék17"               TEXT COLLATE HU CHECK (length("Tartalék17") <= 255),  -- 79: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék18"               TEXT COLLATE HU CHECK (length("Tartalék18") <= 255),  -- 80: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék19"               TEXT COLLATE HU CHECK (length("Tartalék19") <= 255),  -- 81: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék20"               TEXT COLLATE HU CHECK (length("Tartalék20") <= 255),  -- 82: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék21"               TEXT COLLATE HU CHECK (length("Tartalék21") <= 255),  -- 83: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék22"               TEXT COLLATE HU CHECK (length("Tartalék22") <= 255),  -- 84: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék23"               TEXT COLLATE HU CHECK (length("Tartalék23") <= 255),  -- 85: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék24"               TEXT COLLATE HU CHECK (length("Tartalék24") <= 255),  -- 86: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék25"               TEXT COLLATE HU CHECK (length("Tartalék25") <= 255),  -- 87: kept for the invoicing program's article layout; only copied by the article import; text, 255
    "Tartalék26"               TEXT COLLATE HU CHECK (length("Tartalék26") <= 255)  -- 88: kept for the invoicing program's article layout; only copied by the article import; text, 255
);

-- The stock key: an article's receipt and issue lines are found by goods code and name.
CREATE INDEX "Cikkszám_ARUKOD_megnevezés" ON "Cikkszám" ("ARUKOD", "megnevezés");
-- The article list is ordered by name; searches and the exchange import look articles up by name.
CREATE INDEX "Cikkszám_megnevezés" ON "Cikkszám" ("megnevezés");
-- Searches and the exchange import look articles up by article number; not unique.
CREATE INDEX "Cikkszám_cikkszám" ON "Cikkszám" ("cikkszám");

-- Suppliers and goods owners: one row per firm, numbered by its record number.
-- Column order is fixed: the register window reads and writes the name at position 0,
-- the record number at position 9 and the country code at position 11 by position.
-- No key: two rows may share a number or a name; numbering is done by the program.
CREATE TABLE "beraktar" (
  "BerNev" TEXT COLLATE HU CHECK (length("BerNev") <= 100),  -- name of the supplier (firm); a row without a name is removed by the full check
  "BerIrszam" TEXT COLLATE HU CHECK (length("BerIrszam") <= 7),  -- postcode; digits as typed in the window
  "BerSzekhely" TEXT COLLATE HU CHECK (length("BerSzekhely") <= 40),  -- town (seat)
  "BerCim" TEXT COLLATE HU CHECK (length("BerCim") <= 40),  -- street address
  "BerTelefon" TEXT COLLATE HU CHECK (length("BerTelefon") <= 15),  -- telephone
  "BerFax" TEXT COLLATE HU CHECK (length("BerFax") <= 15),  -- fax
  "BerMobil" TEXT COLLATE HU CHECK (length("BerMobil") <= 15),  -- mobile phone
  "BerAdoszam" TEXT COLLATE HU CHECK (length("BerAdoszam") <= 15),  -- tax number or other identifying mark
  "BerSzamlaszam" TEXT COLLATE HU CHECK (length("BerSzamlaszam") <= 25),  -- bank account number
  "recordID" INTEGER,  -- record number: highest + 1 for a new row, 1 in an empty register; Null or 0 until the full check numbers the row; not unique
  "Kapcsolattartó" TEXT COLLATE HU CHECK (length("Kapcsolattartó") <= 50),  -- name of the contact person
  "BerOrszag" TEXT COLLATE HU CHECK (length("BerOrszag") <= 255),  -- country code copied from "Orszagjel"."Országjel"; length open: 255, the width of that code column, holds any code
  "UgyfelStatus" TEXT COLLATE HU CHECK (length("UgyfelStatus") <= 1),  -- customer status, one digit "0" to "9" (0 not rated, 1 ISO, 2 preferred, 3 to be watched, 4 barred)
  "EMail" TEXT COLLATE HU CHECK (length("EMail") <= 100),  -- e-mail address
  "FotoPath" TEXT COLLATE HU CHECK (length("FotoPath") <= 100)  -- path of a picture file of the supplier
);

-- The operator record: the one row of the own company that runs the warehouse (name, address, telephone, tax and bank numbers, customs-warehouse data).
-- Columns in this order: UFegysz (14th) and Garanciakeret (17th) are written by position.
CREATE TABLE "Bettorzs" (
    "RaktarFajta" TEXT COLLATE HU CHECK (length("RaktarFajta") <= 50),  -- length open: 50 holds every kind of customs warehouse offered (longest 19)
    "UzNev" TEXT COLLATE HU CHECK (length("UzNev") <= 50),  -- length open: 50, as many as its edit box takes
    "UzIrszam" TEXT COLLATE HU CHECK (length("UzIrszam") <= 7),  -- length open: 7, as many as its edit box takes; digits
    "UzSzekhely" TEXT COLLATE HU CHECK (length("UzSzekhely") <= 40),  -- length open: 40, as many as its edit box takes
    "UzCim" TEXT COLLATE HU CHECK (length("UzCim") <= 40),  -- length open: 40, as many as its edit box takes
    "Uztelefon" TEXT COLLATE HU CHECK (length("Uztelefon") <= 15),  -- length open: 15, as many as its edit box takes; digits
    "UzFax" TEXT COLLATE HU CHECK (length("UzFax") <= 15),  -- length open: 15, as many as its edit box takes; digits
    "UzMobil" TEXT COLLATE HU CHECK (length("UzMobil") <= 15),  -- length open: 15, as many as its edit box takes; digits
    "UzAdoszam" TEXT COLLATE HU CHECK (length("UzAdoszam") <= 15),  -- length open: 15, as many as its edit box takes; digits
    "UzSzamlaszam" TEXT COLLATE HU CHECK (length("UzSzamlaszam") <= 25),  -- length open: 25, as many as its edit box takes; digits
    "RaktEngSzam" TEXT COLLATE HU CHECK (length("RaktEngSzam") <= 20),  -- length open: 20, as many as its edit box takes
    "EngVamhivatal" TEXT COLLATE HU CHECK (length("EngVamhivatal") <= 30),  -- length open: 30, as many as its edit box takes
    "UzemForma" TEXT COLLATE HU CHECK (length("UzemForma") <= 20),  -- length open: 20 holds "normál" and "egyszerűsített"
    "UFegysz" TEXT COLLATE HU CHECK (length("UFegysz") <= 20),  -- length open: 20 holds "hiányos", "helyettesítő", "helyi" and the single blank
    "RaktEngErv" DATETEXT,  -- date, "YYYY-MM-DD": validity of the warehouse permit
    "recordID" INTEGER,  -- kind open: row identifier, never written by the program
    "Garanciakeret" REAL,  -- guarantee deposited; -1 marks a warehouse without a guarantee
    "UgyfelAzonosito" TEXT COLLATE HU CHECK (length("UgyfelAzonosito") <= 30),  -- length open: 30, as many as its edit box takes
    "NyilvantSorszam" TEXT COLLATE HU CHECK (length("NyilvantSorszam") <= 30),  -- length open: 30, as many as its edit box takes
    "UzBankNev" TEXT COLLATE HU CHECK (length("UzBankNev") <= 255),  -- kind and length open: 255; never written by the program
    "BejelentoSzemKod" TEXT COLLATE HU CHECK (length("BejelentoSzemKod") <= 12),  -- length open: 12, as many as its edit box takes
    "HalasztottEngSzama" TEXT COLLATE HU CHECK (length("HalasztottEngSzama") <= 255),  -- kind and length open: 255; never written by the program
    "VamszabadteruletKodja" TEXT COLLATE HU CHECK (length("VamszabadteruletKodja") <= 255),  -- kind and length open: 255; never written by the program
    "VPOPEngszam" TEXT COLLATE HU CHECK (length("VPOPEngszam") <= 255),  -- kind and length open: 255; never written by the program
    "HEngedelySzam" TEXT COLLATE HU CHECK (length("HEngedelySzam") <= 20),  -- length open: 20, as many as its edit box takes
    "EV49" TEXT COLLATE HU CHECK (length("EV49") <= 30),  -- length open: 30, as many as its edit box takes
    "Telephely" TEXT COLLATE HU CHECK (length("Telephely") <= 255),  -- kind and length open: 255; never written by the program
    "AktivFeldolg" TEXT COLLATE HU CHECK (length("AktivFeldolg") <= 255),  -- kind and length open: 255; never written by the program
    "RaktarTipus" TEXT COLLATE HU CHECK (length("RaktarTipus") <= 255),  -- kind and length open: 255; never written by the program
    "EngedelyezettExportoriEng" TEXT COLLATE HU CHECK (length("EngedelyezettExportoriEng") <= 15),  -- length open: 15, as many as its edit box takes
    "EUAdoszam" TEXT COLLATE HU CHECK (length("EUAdoszam") <= 15)  -- length open: 15, as many as its edit box takes
);

-- Country codes and country names offered by the partner registers' country lists; a partner row holds a copy of the code.
-- Column order is fixed: the country pick copies the code from position 0. No key and no uniqueness check.
CREATE TABLE "Orszagjel" (
  "Országjel" TEXT COLLATE HU CHECK (length("Országjel") <= 255),  -- country code (two-letter ISO 3166-1 code in the shipped rows); length open: 255 holds any code typed into the country lists (the supplier window's list types at most 3)
  "Ország" TEXT COLLATE HU CHECK (length("Ország") <= 255)  -- country name; length open: 255 holds every shipped name (at most 49 characters) and anything typed into the country lists (the supplier window's list types at most 20)
);

-- Shipped rows: the ISO 3166-1 list of countries with their Hungarian names (Debian iso-codes), ordered by code.
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AD', 'Andorra');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AE', 'Egyesült Arab Emírségek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AF', 'Afganisztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AG', 'Antigua és Barbuda');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AI', 'Anguilla');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AL', 'Albánia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AM', 'Örményország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AO', 'Angola');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AQ', 'Antarktisz');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AR', 'Argentína');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AS', 'Amerikai Szamoa');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AT', 'Ausztria');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AU', 'Ausztrália');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AW', 'Aruba');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AX', 'Åland-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('AZ', 'Azerbajdzsán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BA', 'Bosznia-Hercegovina');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BB', 'Barbados');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BD', 'Banglades');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BE', 'Belgium');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BF', 'Burkina Faso');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BG', 'Bulgária');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BH', 'Bahrein');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BI', 'Burundi');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BJ', 'Benin');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BL', 'Saint Barthélemy');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BM', 'Bermuda');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BN', 'Brunei Darussalam Állam');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BO', 'Bolíviai Többnemzetiségű Állam');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BQ', 'Bonaire, Saint Eustatius és Saba');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BR', 'Brazília');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BS', 'Bahama-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BT', 'Bhután');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BV', 'Bouvet-sziget');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BW', 'Botswana');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BY', 'Fehéroroszország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('BZ', 'Belize');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CA', 'Kanada');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CC', 'Kókusz (Keeling)-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CD', 'Kongói Demokratikus Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CF', 'Közép-afrikai Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CG', 'Kongó');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CH', 'Svájc');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CI', 'Elefántcsontpart');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CK', 'Cook-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CL', 'Chile');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CM', 'Kamerun');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CN', 'Kína');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CO', 'Kolumbia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CR', 'Costa Rica');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CU', 'Kuba');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CV', 'Zöld-foki-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CW', 'Curaçao');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CX', 'Karácsony-sziget');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CY', 'Ciprus');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('CZ', 'Csehország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('DE', 'Németország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('DJ', 'Dzsibuti');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('DK', 'Dánia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('DM', 'Dominika');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('DO', 'Dominikai Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('DZ', 'Algéria');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('EC', 'Ecuador');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('EE', 'Észtország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('EG', 'Egyiptom');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('EH', 'Nyugat-Szahara');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ER', 'Eritrea');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ES', 'Spanyolország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ET', 'Etiópia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('FI', 'Finnország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('FJ', 'Fidzsi-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('FK', 'Falkland-szigetek (Malvinas)');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('FM', 'Mikronézia, Államszövetség');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('FO', 'Feröer');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('FR', 'Franciaország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GA', 'Gabon');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GB', 'Egyesült Királyság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GD', 'Grenada');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GE', 'Grúzia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GF', 'Francia Guyana');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GG', 'Guernsey');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GH', 'Ghána');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GI', 'Gibraltár');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GL', 'Grönland');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GM', 'Gambia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GN', 'Guinea');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GP', 'Guadeloupe');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GQ', 'Egyenlítői-Guinea');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GR', 'Görögország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GS', 'Déli-Georgia és Déli-Sandwich-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GT', 'Guatemala');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GU', 'Guam');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GW', 'Bissau-Guinea');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('GY', 'Guyana');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('HK', 'Hongkong');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('HM', 'Heard-sziget és McDonald-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('HN', 'Honduras');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('HR', 'Horvátország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('HT', 'Haiti');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('HU', 'Magyarország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ID', 'Indonézia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IE', 'Írország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IL', 'Izrael');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IM', 'Man');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IN', 'India');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IO', 'Brit Indiai-óceáni Terület');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IQ', 'Irak');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IR', 'Irán, Iszlám Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IS', 'Izland');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('IT', 'Olaszország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('JE', 'Jersey');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('JM', 'Jamaica');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('JO', 'Jordánia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('JP', 'Japán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KE', 'Kenya');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KG', 'Kirgizisztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KH', 'Kambodzsa');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KI', 'Kiribati');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KM', 'Comore-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KN', 'Saint Kitts és Nevis');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KP', 'Koreai Népi Demokratikus Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KR', 'Koreai Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KW', 'Kuvait');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KY', 'Kajmán-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('KZ', 'Kazahsztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LA', 'Laoszi Népi Demokratikus Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LB', 'Libanon');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LC', 'Saint Lucia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LI', 'Liechtenstein');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LK', 'Srí Lanka');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LR', 'Libéria');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LS', 'Lesotho');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LT', 'Litvánia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LU', 'Luxemburg');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LV', 'Lettország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('LY', 'Líbia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MA', 'Marokkó');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MC', 'Monaco');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MD', 'Moldovai Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ME', 'Montenegró');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MF', 'Saint Martin (francia oldal)');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MG', 'Madagaszkár');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MH', 'Marshall-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MK', 'Észak-Macedónia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ML', 'Mali');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MM', 'Mianmar');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MN', 'Mongólia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MO', 'Makaó');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MP', 'Északi-Mariana-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MQ', 'Martinique');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MR', 'Mauritánia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MS', 'Montserrat');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MT', 'Málta');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MU', 'Mauritius');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MV', 'Maldív-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MW', 'Malawi');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MX', 'Mexikó');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MY', 'Malajzia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('MZ', 'Mozambik');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NA', 'Namíbia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NC', 'Új-Kaledónia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NE', 'Niger');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NF', 'Norfolk-sziget');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NG', 'Nigéria');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NI', 'Nicaragua');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NL', 'Hollandia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NO', 'Norvégia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NP', 'Nepál');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NR', 'Nauru');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NU', 'Niue');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('NZ', 'Új-Zéland');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('OM', 'Omán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PA', 'Panama');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PE', 'Peru');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PF', 'Francia Polinézia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PG', 'Pápua Új-Guinea');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PH', 'Fülöp-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PK', 'Pakisztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PL', 'Lengyelország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PM', 'Saint-Pierre és Miquelon');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PN', 'Pitcairn-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PR', 'Puerto Rico');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PS', 'Palesztina');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PT', 'Portugália');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PW', 'Palau');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('PY', 'Paraguay');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('QA', 'Katar');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('RE', 'Réunion');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('RO', 'Románia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('RS', 'Szerbia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('RU', 'Orosz Föderáció');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('RW', 'Ruanda');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SA', 'Szaúd-Arábia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SB', 'Salamon-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SC', 'Seychelle-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SD', 'Szudán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SE', 'Svédország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SG', 'Szingapúr');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SH', 'Szent Ilona, Ascension és Tristan da Cunha');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SI', 'Szlovénia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SJ', 'Svalbard-szigetek és Jan Mayen-sziget');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SK', 'Szlovákia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SL', 'Sierra Leone');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SM', 'San Marino');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SN', 'Szenegál');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SO', 'Szomália');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SR', 'Suriname');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SS', 'Dél-Szudán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ST', 'São Tomé és Príncipe');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SV', 'El Salvador');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SX', 'Szent Martin (holland oldal)');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SY', 'Szíriai Arab Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('SZ', 'Szváziföld');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TC', 'Turks- és Caicos-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TD', 'Csád');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TF', 'Francia déli területek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TG', 'Togo');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TH', 'Thaiföld');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TJ', 'Tádzsikisztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TK', 'Tokelau-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TL', 'Kelet-Timor');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TM', 'Türkmenisztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TN', 'Tunézia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TO', 'Tonga');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TR', 'Törökország');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TT', 'Trinidad és Tobago');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TV', 'Tuvalu');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TW', 'Tajvan, kínai tartomány');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('TZ', 'Tanzánia, Egyesült Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('UA', 'Ukrajna');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('UG', 'Uganda');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('UM', 'Az Amerikai Egyesült Államok lakatlan külbirtokai');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('US', 'Egyesült Államok');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('UY', 'Uruguay');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('UZ', 'Üzbegisztán');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VA', 'Szentszék (Vatikánvárosi Állam)');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VC', 'Saint Vincent és a Grenadine-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VE', 'Venezuelai Bolivári Köztársaság');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VG', 'Brit Virgin-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VI', 'Amerikai Virgin-szigetek');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VN', 'Vietnám');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('VU', 'Vanuatu');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('WF', 'Wallis és Futuna');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('WS', 'Szamoa');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('YE', 'Jemen');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('YT', 'Mayotte');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ZA', 'Dél-Afrika');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ZM', 'Zambia');
INSERT INTO "Orszagjel" ("Országjel", "Ország") VALUES ('ZW', 'Zimbabwe');

-- The firm's own customs tariff numbers with their descriptions and special units; one row per number.
-- The article window reads the description at position 24, so the table has 26 columns and "Tarifálismegnevezés" stands there;
-- every other access is by column name. No key and no uniqueness check on the number.
CREATE TABLE "Vámtarifaszám" (
  "Vámtarifaszám" TEXT COLLATE HU CHECK (length("Vámtarifaszám") <= 10),  -- the tariff number; digits, 4 to 10 characters when entered through its window
  "Érvényesség dátumtól" DATETEXT,  -- start of validity, date only "YYYY-MM-DD"; only listed and edited in the list
  "Érvényesség dátumig" DATETEXT,  -- end of validity, date only "YYYY-MM-DD"; only listed and edited in the list
  "VamtariafaszámÉrvID" INTEGER,  -- identifier of the validity entry (spelled so); only listed; type open: a whole number
  "Tarifális megnevezés" TEXT COLLATE HU CHECK (length("Tarifális megnevezés") <= 255),  -- description as listed and searched; length open: 255, as the edited description
  "Tartalék05" TEXT COLLATE HU CHECK (length("Tartalék05") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék06" TEXT COLLATE HU CHECK (length("Tartalék06") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék07" TEXT COLLATE HU CHECK (length("Tartalék07") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék08" TEXT COLLATE HU CHECK (length("Tartalék08") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék09" TEXT COLLATE HU CHECK (length("Tartalék09") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék10" TEXT COLLATE HU CHECK (length("Tartalék10") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék11" TEXT COLLATE HU CHECK (length("Tartalék11") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék12" TEXT COLLATE HU CHECK (length("Tartalék12") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék13" TEXT COLLATE HU CHECK (length("Tartalék13") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék14" TEXT COLLATE HU CHECK (length("Tartalék14") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék15" TEXT COLLATE HU CHECK (length("Tartalék15") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék16" TEXT COLLATE HU CHECK (length("Tartalék16") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék17" TEXT COLLATE HU CHECK (length("Tartalék17") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék18" TEXT COLLATE HU CHECK (length("Tartalék18") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék19" TEXT COLLATE HU CHECK (length("Tartalék19") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék20" TEXT COLLATE HU CHECK (length("Tartalék20") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék21" TEXT COLLATE HU CHECK (length("Tartalék21") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék22" TEXT COLLATE HU CHECK (length("Tartalék22") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tartalék23" TEXT COLLATE HU CHECK (length("Tartalék23") <= 255),  -- reserved, never read or written; keeps the edited description at position 24
  "Tarifálismegnevezés" TEXT COLLATE HU CHECK (length("Tarifálismegnevezés") <= 255),  -- position 24: the description that its window edits and hands back, and that the article window shows by position
  "KulonosMertekegyseg" TEXT COLLATE HU CHECK (length("KulonosMertekegyseg") <= 3)  -- special unit of measure
);

-- Daily commercial exchange rates: for a day, one row per foreign currency holding its forint value.
-- Column order is fixed: the rate window and the currency converter address the columns by position
-- (the converter reads positions 0 to 4 and 10). Rows are walked in stored (rowid) order; no key.
CREATE TABLE "DevizaKeresk" (
  "DevizaEgység" INTEGER,  -- 16-bit whole number: the number of currency units the rate is given for
  "DevizaNem" TEXT COLLATE HU CHECK (length("DevizaNem") <= 3),  -- currency code, such as "EUR"
  "Árfolyam" REAL,  -- forint value of "DevizaEgység" units of the currency
  "Alkalmazás ideje" DATETEXT,  -- the day the rate applies to, date only "YYYY-MM-DD"
  "Alkalmazás hete" INTEGER,  -- 16-bit whole number: week number of that day
  "Azonositó" INTEGER,  -- not read or written by the program, only shown in the list; type open: a whole number
  "RecordID" INTEGER,  -- 32-bit whole number: running number of the row, given by the program (last row's number + 1); not unique
  "Karbantarto Neve" TEXT COLLATE HU CHECK (length("Karbantarto Neve") <= 25),  -- name of the person who keyed the rates
  "Karbantartás Dátuma" DATETEXT,  -- date of the maintenance, date only "YYYY-MM-DD"; not read or written by the program, only shown in the list
  "Karbantartás Ideje" TIMETEXT,  -- time of the maintenance, time only "HH:MM:SS"; not read or written by the program, only shown in the list
  "AlkalmazasEve" INTEGER  -- 16-bit whole number: calendar year of "Alkalmazás ideje"
);
