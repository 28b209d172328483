-- polvex.qxb: The main database: movement lines, documents, titles, units, orders, work sheets,
-- stock-taking, and the links to the partner, operator and article tables of the program folder.
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- Goods receipt lines: one row per receipt line, with the article's and the goods owner's data copied into the line (no key refers to another table).
-- Positions 0, 3, 4, 17, 22, 43 and 44 are written by position ("MEGNEVEZES", "MENNYISEG", "MENNY_EGYS", "BEDATUM", "Cikkszám", "Jogcím", "GyártásID"), so the column order is fixed.
-- No key: "recordID" is not unique (it is made from the clock alone).
CREATE TABLE "BEVET" (
    "MEGNEVEZES"               TEXT COLLATE HU CHECK (length("MEGNEVEZES") <= 100),  -- 0: article name; with "ARUKOD" the stock key; text, at most 100 characters
    "ARUKOD"                   TEXT COLLATE HU CHECK (length("ARUKOD") <= 255),  -- 1: goods code; length open: 255, the receipt window's box sets no limit
    "GKTIPUS"                  TEXT COLLATE HU CHECK (length("GKTIPUS") <= 255),  -- 2: type, free text; length open: 255, the box sets no limit
    "MENNYISEG"                REAL,  -- 3: quantity received, in "MENNY_EGYS"
    "MENNY_EGYS"               TEXT COLLATE HU CHECK (length("MENNY_EGYS") <= 255),  -- 4: unit of measure; length open: 255, the box sets no limit
    "NETTO"                    REAL,  -- 5: net unit selling price
    "AFA"                      REAL,  -- 6: VAT percent of the selling price
    "BRUTTO"                   REAL,  -- 7: gross unit price
    "POLCSZAM"                 TEXT COLLATE HU CHECK (length("POLCSZAM") <= 255),  -- 8: storage place; length open: 255 holds an article's storage place and an imported issue line's
    "ITJ"                      TEXT COLLATE HU CHECK (length("ITJ") <= 10),  -- 9: customs tariff number; text, at most 10 characters
    "ELADONEV"                 TEXT COLLATE HU CHECK (length("ELADONEV") <= 255),  -- 10: seller (goods owner, supplier) name; owner key of the owner summaries; length open: 255, the box sets no limit
    "ELADOIRSZ"                TEXT COLLATE HU CHECK (length("ELADOIRSZ") <= 7),  -- 11: seller's postcode; length open: 7 holds a supplier's, an order's and the operator's postcode
    "ELADOSZEKH"               TEXT COLLATE HU CHECK (length("ELADOSZEKH") <= 255),  -- 12: seller's town; length open: 255, the box sets no limit
    "ELADOCIM"                 TEXT COLLATE HU CHECK (length("ELADOCIM") <= 255),  -- 13: seller's street address; length open: 255, the box sets no limit
    "ELADOADOSZ"               TEXT COLLATE HU CHECK (length("ELADOADOSZ") <= 255),  -- 14: seller's tax number; length open: 255, the box sets no limit
    "BESZERZAR"                REAL,  -- 15: net purchase unit price
    "OSSZBESZER"               REAL,  -- 16: total net purchase value of the line
    "BEDATUM"                  DATETEXT,  -- 17: receipt date; date only, "YYYY-MM-DD"
    "AFABESZ"                  REAL,  -- 18: VAT percent of the purchase price
    "recordID"                 TEXT COLLATE HU CHECK (length("recordID") <= 50),  -- 19: line identifier made from date and clock (at most 16 characters, plus a running number when filled in later); length open: 50
    "Készletezve"              INTEGER,  -- 20: stocked mark; yes/no (-1 yes, 0 no)
    "Devizanem"                TEXT COLLATE HU CHECK (length("Devizanem") <= 3),  -- 21: currency of the article's prices; text, at most 3 characters
    "Cikkszám"                 TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- 22: article number; text, at most 30 characters
    "BevétBizonylatszám"       REAL,  -- 23: number of the line's receipt document; empty while the line has none, above 0 when it has one
    "NAVJelleg"                TEXT COLLATE HU CHECK (length("NAVJelleg") <= 20),  -- 24: online invoice, nature of the line; text, at most 20 characters
    "NAVKozvetitettSzolg"      INTEGER,  -- 25: online invoice, mediated service; yes/no (-1 yes, 0 no)
    "NAVBetetdijJellegu"       INTEGER,  -- 26: online invoice, deposit-fee nature; yes/no (-1 yes, 0 no)
    "NAVAtvallalas"            TEXT COLLATE HU CHECK (length("NAVAtvallalas") <= 5),  -- 27: online invoice, product-fee take-over code; text, at most 5 characters
    "NAVAtvallaltOsszeg"       REAL,  -- 28: online invoice, taken-over fee amount
    "NAVTermekaram"            TEXT COLLATE HU CHECK (length("NAVTermekaram") <= 20),  -- 29: online invoice, product stream; text, at most 20 characters
    "NAVVisszaigenylesRaktar"  TEXT COLLATE HU CHECK (length("NAVVisszaigenylesRaktar") <= 20),  -- 30: online invoice, product-fee operation (DEPOSIT or REFUND); text, at most 20 characters
    "DNETTO"                   REAL,  -- 31: net unit price in the foreign currency
    "DAFA"                     REAL,  -- 32: VAT percent of the foreign-currency price
    "DBRUTTO"                  REAL,  -- 33: gross unit price in the foreign currency
    "Árfolyam"                 REAL,  -- 34: exchange rate
    "EgységnyiSúly"            REAL,  -- 35: unit weight for the product fee
    "TermékdíjTétel"           REAL,  -- 36: product-fee rate
    "TermékdijTételDeviza"     REAL,  -- 37: product-fee rate in the foreign currency
    "TermékdíjKód"             TEXT COLLATE HU CHECK (length("TermékdíjKód") <= 7),  -- 38: product-fee code; length open: 7, as the article's product-fee code
    "KedvezménySzázalék"       REAL,  -- 39: discount percent
    "KVTDMentesség"            TEXT COLLATE HU CHECK (length("KVTDMentesség") <= 255),  -- 40: environmental-fee exemption; length open: 255, as the article's column
    "MentességMértékeSzázalék" REAL,  -- 41: exemption percent
    "CsomagolásaVan"           INTEGER,  -- 42: has packaging; kind as the article's column: yes/no (-1 yes, 0 no); other values are kept as given
    "Jogcím"                   TEXT COLLATE HU CHECK (length("Jogcím") <= 255),  -- 43: transaction title (also "GYÁRTÁS" for a finished product); length open: 255 holds every title of the title list, whose commas pass its 30 characters
    "GyártásID"                TEXT COLLATE HU CHECK (length("GyártásID") <= 50),  -- 44: identifier of the production work sheet posted into the line; guards against posting a sheet twice; length open: 50, as the work sheet's identifier
    "CSKID"                    TEXT COLLATE HU CHECK (length("CSKID") <= 30),  -- 45: packaging-material identifier; length open: 30, as the article's column
    "CsomagolóAnyag"           TEXT COLLATE HU CHECK (length("CsomagolóAnyag") <= 255),  -- 46: packaging material; text, as the article's column; length open: 255
    "KVTDAdónemKód"            TEXT COLLATE HU CHECK (length("KVTDAdónemKód") <= 3),  -- 47: environmental-fee tax-type code; length open: 3, as the article's column
    "KVTDKedvezmény"           REAL,  -- 48: environmental-fee discount percent
    "ELADOVPID"                TEXT COLLATE HU CHECK (length("ELADOVPID") <= 255),  -- 49: seller's VPID number; nothing fills it; kind open: text, 255
    "RAKTARISZAM"              TEXT COLLATE HU CHECK (length("RAKTARISZAM") <= 255),  -- 50: warehouse number; shown only; nothing fills it; kind open: text, 255
    "ELADOEUADOSZAM"           TEXT COLLATE HU CHECK (length("ELADOEUADOSZAM") <= 255),  -- 51: seller's EU tax number; shown only; nothing fills it; kind open: text, 255
    "SZAMLASZAM"               TEXT COLLATE HU CHECK (length("SZAMLASZAM") <= 255),  -- 52: invoice number; shown only; nothing fills it; kind open: text, 255
    "EVSZAM"                   INTEGER,  -- 53: year; shown only; nothing fills it; kind open: whole number
    "PENZNEM"                  TEXT COLLATE HU CHECK (length("PENZNEM") <= 255),  -- 54: currency; shown only; nothing fills it; kind open: text, 255
    "ELADOORSZAG"              TEXT COLLATE HU CHECK (length("ELADOORSZAG") <= 255),  -- 55: seller's country; shown only; nothing fills it; kind open: text, 255
    "BANKSZAMLASZAM"           TEXT COLLATE HU CHECK (length("BANKSZAMLASZAM") <= 255)  -- 56: seller's bank account number; shown only; nothing fills it; kind open: text, 255
);

-- The stock computation sums the receipt lines of an article by goods code and name;
-- the stock-taking's snapshot groups them by name, unit and VAT rate with the
-- average price. The index answers both without reading the lines.
CREATE INDEX "BEVET_ARUKOD_MEGNEVEZES" ON "BEVET" ("ARUKOD" COLLATE HU, "MEGNEVEZES" COLLATE HU, "MENNY_EGYS" COLLATE HU, "AFA", "NETTO", "MENNYISEG");
-- Indexes on text columns compare as their columns do (COLLATE HU), so that
-- they serve the lists' Hungarian order.
-- The stock query lists every line by name, then date; the stock by name alone
-- (after an issue started from the article list) and the stock-taking's
-- movements of a name find the name's lines here.
CREATE INDEX "BEVET_MEGNEVEZES" ON "BEVET" ("MEGNEVEZES" COLLATE HU, "BEDATUM");
-- The lines of a day by name (the stock query's figures of today), and the
-- stock query's lines by date, then name.
CREATE INDEX "BEVET_BEDATUM" ON "BEVET" ("BEDATUM", "MEGNEVEZES" COLLATE HU);
-- The goods-owner summary: an owner's lines, every owner's lines by owner,
-- goods code, article number and name, and the receipts and stock per owner
-- and goods code summed (with each group's last name) without reading the
-- lines.
CREATE INDEX "BEVET_ELADONEV" ON "BEVET" ("ELADONEV" COLLATE HU, "ARUKOD" COLLATE HU, "Cikkszám" COLLATE HU, "MEGNEVEZES" COLLATE HU, "MENNYISEG", "BESZERZAR");
-- The stock query's lines by seller, then date.
CREATE INDEX "BEVET_ELADONEV_BEDATUM" ON "BEVET" ("ELADONEV" COLLATE HU, "BEDATUM");
-- The production posting looks for a line of the work sheet before posting it;
-- only the lines of a work sheet carry its identifier.
CREATE INDEX "BEVET_GyártásID" ON "BEVET" ("GyártásID" COLLATE HU) WHERE "GyártásID" IS NOT NULL;

-- Goods issue lines: one row per issue line, with the article's and the recipient's data copied into the line (no key refers to another table).
-- Positions 0, 3, 4, 18, 20, 50 and 51 are written by position ("MEGNEVEZES", "MENNYISEG", "MENNY_EGYS", "KIDATUM", "Cikkszám", "Jogcím", "GyártásID"),
-- and positions 0-48 are copied one by one into the exchange table, so the column order is fixed.
-- No identifier column and no key: an issue line is reached only as the current row of the window or posting that works on it.
CREATE TABLE "KIVET" (
    "MEGNEVEZES"               TEXT COLLATE HU CHECK (length("MEGNEVEZES") <= 100),  -- 0: article name; with "ARUKOD" the stock key; text, at most 100 characters
    "ARUKOD"                   TEXT COLLATE HU CHECK (length("ARUKOD") <= 255),  -- 1: goods code; length open: 255, as the receipt lines' goods code
    "GKTIPUS"                  TEXT COLLATE HU CHECK (length("GKTIPUS") <= 255),  -- 2: type or transport vehicle, free text; length open: 255, the box sets no limit
    "MENNYISEG"                REAL,  -- 3: quantity issued
    "MENNY_EGYS"               TEXT COLLATE HU CHECK (length("MENNY_EGYS") <= 255),  -- 4: unit of measure; length open: 255, as the receipt lines' unit
    "NETTO"                    REAL,  -- 5: net unit selling price
    "AFA"                      REAL,  -- 6: VAT percent
    "BRUTTO"                   REAL,  -- 7: gross unit price
    "POLCSZAM"                 TEXT COLLATE HU CHECK (length("POLCSZAM") <= 255),  -- 8: storage place; length open: 255 holds an article's storage place
    "ITJ"                      TEXT COLLATE HU CHECK (length("ITJ") <= 10),  -- 9: customs tariff number; text, at most 10 characters
    "VEVONEV"                  TEXT COLLATE HU CHECK (length("VEVONEV") <= 255),  -- 10: recipient (customer) name; customer key of the customer summary; length open: 255, the box sets no limit
    "VEVOIRSZ"                 TEXT COLLATE HU CHECK (length("VEVOIRSZ") <= 7),  -- 11: recipient's postcode; length open: 7 holds a recipient's and an order's postcode
    "VEVOSZEKH"                TEXT COLLATE HU CHECK (length("VEVOSZEKH") <= 255),  -- 12: recipient's town; length open: 255, the box sets no limit
    "VEVOCIM"                  TEXT COLLATE HU CHECK (length("VEVOCIM") <= 255),  -- 13: recipient's street address; length open: 255, the box sets no limit
    "VEVOADOSZ"                TEXT COLLATE HU CHECK (length("VEVOADOSZ") <= 255),  -- 14: recipient's tax number; length open: 255, the box sets no limit
    "BESZERZAR"                REAL,  -- 15: net purchase unit price
    "AFABESZ"                  REAL,  -- 16: VAT percent of the purchase price
    "ARRES"                    REAL,  -- 17: margin percent
    "KIDATUM"                  DATETEXT,  -- 18: issue date; date only, "YYYY-MM-DD"
    "ENGEDMENY"                REAL,  -- 19: discount percent
    "Cikkszám"                 TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- 20: article number; text, at most 30 characters
    "Készletezve"              INTEGER,  -- 21: stocked mark; yes/no (-1 yes, 0 no)
    "SZAMLAZVA"                TEXT COLLATE HU CHECK (length("SZAMLAZVA") <= 1),  -- 22: invoiced mark, one character: "N" waiting to be invoiced, "I" invoiced, "*" item waiting to be invoiced
    "FolyamatosTelj"           TEXT COLLATE HU CHECK (length("FolyamatosTelj") <= 255),  -- 23: continuous-supply mark; nothing fills it; kind open: text, 255
    "DevizaÁrfolyam"           REAL,  -- 24: exchange rate of the line
    "NettoDevizaEgységár"      REAL,  -- 25: net unit price in the foreign currency
    "Devizanem"                TEXT COLLATE HU CHECK (length("Devizanem") <= 3),  -- 26: foreign currency; text, at most 3 characters
    "BruttoDevizaEgységár"     REAL,  -- 27: gross unit price in the foreign currency
    "Sorszám"                  INTEGER,  -- 28: sequence number; nothing fills it; kind open: whole number
    "KivétBizonylatszám"       REAL,  -- 29: number of the line's issue document; empty while the line has none, above 0 when it has one
    "EgységnyiSúly"            REAL,  -- 30: unit weight for the product fee
    "TermékdíjTétel"           REAL,  -- 31: product-fee rate
    "TermékdíjKód"             TEXT COLLATE HU CHECK (length("TermékdíjKód") <= 7),  -- 32: product-fee code; length open: 7, as the article's product-fee code
    "KedvezménySzázalék"       REAL,  -- 33: discount percent
    "KVTDMentesség"            TEXT COLLATE HU CHECK (length("KVTDMentesség") <= 255),  -- 34: environmental-fee exemption; length open: 255, as the article's column
    "MentességMértékeSzázalék" REAL,  -- 35: exemption percent
    "TermékdijTételDeviza"     REAL,  -- 36: product-fee rate in the foreign currency
    "Árfolyam"                 REAL,  -- 37: exchange rate
    "CsomagolásaVan"           INTEGER,  -- 38: has packaging; kind as the article's column: yes/no (-1 yes, 0 no); other values are kept as given
    "CSKID"                    TEXT COLLATE HU CHECK (length("CSKID") <= 30),  -- 39: packaging-material identifier; length open: 30, as the article's column
    "CsomagolóAnyag"           TEXT COLLATE HU CHECK (length("CsomagolóAnyag") <= 255),  -- 40: packaging material; text, as the article's column; length open: 255
    "KVTDAdónemKód"            TEXT COLLATE HU CHECK (length("KVTDAdónemKód") <= 3),  -- 41: environmental-fee tax-type code; length open: 3, as the article's column
    "KVTDKedvezmény"           REAL,  -- 42: environmental-fee discount percent
    "OSSZBESZER"               REAL,  -- 43: total net purchase value of the line
    "NAVAtvallalas"            TEXT COLLATE HU CHECK (length("NAVAtvallalas") <= 5),  -- 44: online invoice, product-fee take-over code; text, at most 5 characters
    "NAVAtvallaltOsszeg"       REAL,  -- 45: online invoice, taken-over amount
    "NAVTermekaram"            TEXT COLLATE HU CHECK (length("NAVTermekaram") <= 20),  -- 46: online invoice, product stream; text, at most 20 characters
    "NAVVisszaigenylesRaktar"  TEXT COLLATE HU CHECK (length("NAVVisszaigenylesRaktar") <= 20),  -- 47: online invoice, product-fee operation; text, at most 20 characters
    "NAVJelleg"                TEXT COLLATE HU CHECK (length("NAVJelleg") <= 20),  -- 48: online invoice, nature of the line; text, at most 20 characters
    "VEVOVPID"                 TEXT COLLATE HU CHECK (length("VEVOVPID") <= 255),  -- 49: recipient's VPID number; nothing fills or reads it; kind open: text, 255
    "Jogcím"                   TEXT COLLATE HU CHECK (length("Jogcím") <= 255),  -- 50: transaction title (also "SELEJT GYÁRTÁS" for production scrap); length open: 255 holds every title of the title list, whose commas pass its 30 characters
    "GyártásID"                TEXT COLLATE HU CHECK (length("GyártásID") <= 50),  -- 51: identifier of the production work sheet whose scrap the line issues; length open: 50, as the work sheet's identifier
    "GaranciaKezdete" DATETEXT,  -- date, "YYYY-MM-DD": start of warranty; this and the next five come after the columns of the issue window
    "GaranciaVége" DATETEXT,  -- date, "YYYY-MM-DD": end of warranty
    "SzervizIntervallumNap" INTEGER,  -- kind open: whole number of days between services
    "LiftAzonosito" TEXT COLLATE HU CHECK (length("LiftAzonosito") <= 255),  -- length open: 255; identifier of the lift
    "SzámlaSzám" TEXT COLLATE HU CHECK (length("SzámlaSzám") <= 255),  -- length open: 255; invoice number
    "KészáruCikkszám" TEXT COLLATE HU CHECK (length("KészáruCikkszám") <= 30)   -- length open: 30, as long as an article number; finished product's article number
);

-- The stock computation sums the issue lines of an article by goods code and name,
-- the stock-taking's snapshot by name, unit and VAT rate; the index answers both
-- without reading the lines.
CREATE INDEX "KIVET_ARUKOD_MEGNEVEZES" ON "KIVET" ("ARUKOD" COLLATE HU, "MEGNEVEZES" COLLATE HU, "MENNY_EGYS" COLLATE HU, "AFA", "MENNYISEG");
-- The stock query lists every line by name, then date; the stock by name alone.
CREATE INDEX "KIVET_MEGNEVEZES" ON "KIVET" ("MEGNEVEZES" COLLATE HU, "KIDATUM");
-- The issue window lists the lines by date; the stock query's figures of today.
CREATE INDEX "KIVET_KIDATUM" ON "KIVET" ("KIDATUM");
-- The stock query's lines by date, then name.
CREATE INDEX "KIVET_KIDATUM_MEGNEVEZES" ON "KIVET" ("KIDATUM", "MEGNEVEZES" COLLATE HU);
-- The summaries: a customer's lines, the goods given back to an owner, the
-- issues per recipient and goods code (with each group's last name) and a
-- customer's issues per article summed without reading the lines.
CREATE INDEX "KIVET_VEVONEV" ON "KIVET" ("VEVONEV" COLLATE HU, "ARUKOD" COLLATE HU, "MENNYISEG", "BESZERZAR", "MEGNEVEZES" COLLATE HU);
-- The stock query's lines by recipient, then date.
CREATE INDEX "KIVET_VEVONEV_KIDATUM" ON "KIVET" ("VEVONEV" COLLATE HU, "KIDATUM");
-- The table service's stock per article number: the issues summed by article
-- number without reading the lines.
CREATE INDEX "KIVET_Cikkszám" ON "KIVET" ("Cikkszám" COLLATE HU, "MENNYISEG");

-- Receipt documents: one numbered row per receipt line that has a document, a copy of the line's data with computed totals.
-- Columns in this order; a receipt line refers to its document only by "Sorszám" (kept in the line's "BevétBizonylatszám").
CREATE TABLE "BeveteliBizonylat" (
    "Azonosító"          INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0: counter given by the database; orders the rows of one number by their making
    "Sorszám"            INTEGER,  -- 1: document number, the highest number + 1 (1 in an empty table); not unique
    "Dátum"              DATETEXT,  -- 2: day the document was made; date only, "YYYY-MM-DD"
    "BevétDátum"         DATETEXT,  -- 3: the line's receipt date; date only, "YYYY-MM-DD"
    "EladóNeve"          TEXT COLLATE HU CHECK (length("EladóNeve") <= 255),  -- 4: seller's name; length open: 255, as the line's seller name
    "EladóIrszám"        TEXT COLLATE HU CHECK (length("EladóIrszám") <= 7),  -- 5: seller's postcode; length open: 7, as the line's postcode
    "EladóSzékhely"      TEXT COLLATE HU CHECK (length("EladóSzékhely") <= 255),  -- 6: seller's town; length open: 255, as the line's town
    "EladóCím"           TEXT COLLATE HU CHECK (length("EladóCím") <= 255),  -- 7: seller's street address; length open: 255, as the line's address
    "EladóAdószám"       TEXT COLLATE HU CHECK (length("EladóAdószám") <= 255),  -- 8: seller's tax number; length open: 255, as the line's tax number
    "Megnevezés"         TEXT COLLATE HU CHECK (length("Megnevezés") <= 100),  -- 9: article name; text, at most 100 characters
    "Árukód"             TEXT COLLATE HU CHECK (length("Árukód") <= 255),  -- 10: goods code; length open: 255, as the line's goods code
    "Cikkszám"           TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- 11: article number; text, at most 30 characters
    "Mennyiség"          REAL,  -- 12: quantity
    "MennyEgység"        TEXT COLLATE HU CHECK (length("MennyEgység") <= 255),  -- 13: unit of measure; length open: 255, as the line's unit
    "BeszerzésiNettóÁr"  REAL,  -- 14: net unit price of the document (the line's net purchase price)
    "ÖsszesenNettóÁr"    REAL,  -- 15: net unit price x quantity, unrounded
    "Devizanem"          TEXT COLLATE HU CHECK (length("Devizanem") <= 3),  -- 16: currency; text, at most 3 characters
    "ÁFA"                REAL,  -- 17: VAT percent (the line's purchase VAT)
    "BruttóÁr"           REAL,  -- 18: (VAT + 100) / 100 x net unit price, unrounded
    "BruttóÖsszesen"     REAL,  -- 19: quantity x (VAT + 100) / 100 x net unit price, unrounded
    "Bevételezte"        TEXT COLLATE HU CHECK (length("Bevételezte") <= 50)  -- 20: name of the user who made the document; length open: 50 (user names have at most 25 characters)
);

-- Documents are listed in number order, numbered from the highest number and found by number for a copy.
CREATE INDEX "BeveteliBizonylat_Sorszám" ON "BeveteliBizonylat" ("Sorszám");

-- Issue documents: one numbered row per issue line that has a document, a copy of the line's data with computed totals.
-- Columns in this order; an issue line refers to its document only by "Sorszám" (kept in the line's "KivétBizonylatszám").
CREATE TABLE "KiveteliBizonylat" (
    "Azonosító"          INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0: counter given by the database; orders the rows of one number by their making
    "Sorszám"            INTEGER,  -- 1: document number, the highest number + 1 (1 in an empty table); not unique
    "Dátum"              DATETEXT,  -- 2: day the document was made; date only, "YYYY-MM-DD"
    "KivétDátum"         DATETEXT,  -- 3: the line's issue date; date only, "YYYY-MM-DD"
    "VevöNeve"           TEXT COLLATE HU CHECK (length("VevöNeve") <= 255),  -- 4: recipient's name; length open: 255, as the line's recipient name
    "VevöIrszám"         TEXT COLLATE HU CHECK (length("VevöIrszám") <= 7),  -- 5: recipient's postcode; length open: 7, as the line's postcode
    "VevöSzékhely"       TEXT COLLATE HU CHECK (length("VevöSzékhely") <= 255),  -- 6: recipient's town; length open: 255, as the line's town
    "VevöCím"            TEXT COLLATE HU CHECK (length("VevöCím") <= 255),  -- 7: recipient's street address; length open: 255, as the line's address
    "VevöAdószám"        TEXT COLLATE HU CHECK (length("VevöAdószám") <= 255),  -- 8: recipient's tax number; length open: 255, as the line's tax number
    "Megnevezés"         TEXT COLLATE HU CHECK (length("Megnevezés") <= 100),  -- 9: article name; text, at most 100 characters
    "Árukód"             TEXT COLLATE HU CHECK (length("Árukód") <= 255),  -- 10: goods code; length open: 255, as the line's goods code
    "Cikkszám"           TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- 11: article number; text, at most 30 characters
    "Mennyiség"          REAL,  -- 12: quantity
    "MennyEgység"        TEXT COLLATE HU CHECK (length("MennyEgység") <= 255),  -- 13: unit of measure; length open: 255, as the line's unit
    "BeszerzésiNettóÁr"  REAL,  -- 14: net unit price of the document (here the line's net selling price)
    "ÖsszesenNettóÁr"    REAL,  -- 15: net unit price x quantity, unrounded
    "Devizanem"          TEXT COLLATE HU CHECK (length("Devizanem") <= 3),  -- 16: currency code of the article last handed to the issue window; text, at most 3 characters
    "ÁFA"                REAL,  -- 17: VAT percent (the line's VAT)
    "BruttóÁr"           REAL,  -- 18: (VAT + 100) / 100 x net unit price, unrounded
    "BruttóÖsszesen"     REAL,  -- 19: quantity x (VAT + 100) / 100 x net unit price, unrounded
    "Kiadta"             TEXT COLLATE HU CHECK (length("Kiadta") <= 50)  -- 20: name of the user who made the document; length open: 50 (user names have at most 25 characters)
);

-- Documents are listed in number order, numbered from the highest number and found by number for a copy.
CREATE INDEX "KiveteliBizonylat_Sorszám" ON "KiveteliBizonylat" ("Sorszám");

-- Transaction titles that receipt and issue lines pick and copy as text into their own title column.
-- Column order is fixed: the title is read at position 0. No key: two rows may hold the same title.
CREATE TABLE "TorzsJogcimek" (
  "Jogcím" TEXT COLLATE HU CHECK (length("Jogcím") <= 255),  -- the title; length open: the list types 30 characters, commas still pass beyond, so 255 holds every value
  "Kód" TEXT COLLATE HU CHECK (length("Kód") <= 255)  -- code that the program neither fills nor reads; the list lets only commas in; length open: 255
);

-- Units of measure: a short code and a name; the order windows offer the codes in their unit lists.
-- Column order is fixed: readers address the columns by position. No key: codes are not checked for duplicates.
CREATE TABLE "MennyisegiEgyseg" (
  "Kod" TEXT COLLATE HU CHECK (length("Kod") <= 3),  -- unit code; no digits as typed in the list
  "MennyiségiEgység" TEXT COLLATE HU CHECK (length("MennyiségiEgység") <= 50)  -- unit name
);

-- Purchase orders into the warehouse from suppliers; one row per order line, columns in the order of the list's grid.
CREATE TABLE "MegrendelesBE" (
  "Rendelésszám" INTEGER,  -- order number: the highest number + 1 on a new line; not unique
  "RendelésszámKieg" TEXT COLLATE HU CHECK (length("RendelésszámKieg") <= 20),  -- order-number supplement: the group several lines share
  "Beszállító" TEXT COLLATE HU CHECK (length("Beszállító") <= 100),  -- length open: 60 typed, but a supplier name taken over from the supplier master has up to 100
  "Irszám" TEXT COLLATE HU CHECK (length("Irszám") <= 7),  -- length open: 6 typed, but a postcode taken over from the supplier master has up to 7
  "Székhely" TEXT COLLATE HU CHECK (length("Székhely") <= 40),  -- partner town
  "Cím" TEXT COLLATE HU CHECK (length("Cím") <= 40),  -- partner street address
  "Telefon" TEXT COLLATE HU CHECK (length("Telefon") <= 20),  -- partner telephone
  "RendelésiDátum" DATETEXT,  -- date of the order, "YYYY-MM-DD"
  "Határidö" DATETEXT,  -- delivery deadline, "YYYY-MM-DD"
  "SzállításiMód" TEXT COLLATE HU CHECK (length("SzállításiMód") <= 30),  -- way of delivery
  "Cikkszám" TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- article number
  "Megnevezés" TEXT COLLATE HU CHECK (length("Megnevezés") <= 100),  -- article name
  "Vámtarifaszám" TEXT COLLATE HU CHECK (length("Vámtarifaszám") <= 10),  -- customs tariff number
  "Mennyiség" REAL,  -- ordered quantity
  "MennyiségiEgys" TEXT COLLATE HU CHECK (length("MennyiségiEgys") <= 5),  -- length open: 3 typed, but a unit taken over from the article master has up to 5
  "FizetésiMód" TEXT COLLATE HU CHECK (length("FizetésiMód") <= 20),  -- way of payment
  "NettóEgységár" REAL,  -- net unit price
  "Pénznem" TEXT COLLATE HU CHECK (length("Pénznem") <= 3),  -- currency code
  "ÁFA" REAL,  -- VAT percent
  "NettóárÖsszesen" REAL,  -- net total of the line: quantity times net unit price
  "Folyamatban" INTEGER  -- yes/no: -1 while the order line is open, 0 when settled
);
CREATE INDEX "MegrendelesBE_Rendelésszám" ON "MegrendelesBE" ("Rendelésszám");

-- Sales orders out of the warehouse to customers; one row per order line, columns in the order of the list's grid.
CREATE TABLE "MegrendelesKI" (
  "Rendelésszám" INTEGER,  -- order number: the highest number + 1 on a new line; not unique
  "RendelésszámKieg" TEXT COLLATE HU CHECK (length("RendelésszámKieg") <= 20),  -- order-number supplement: the group several lines share
  "Vevö" TEXT COLLATE HU CHECK (length("Vevö") <= 100),  -- length open: 60 typed; 100 keeps this table the same shape as the purchase orders, whose supplier names reach 100
  "Irszám" TEXT COLLATE HU CHECK (length("Irszám") <= 7),  -- length open: 6 typed; 7 keeps this table the same shape as the purchase orders, whose postcodes reach 7
  "Székhely" TEXT COLLATE HU CHECK (length("Székhely") <= 40),  -- partner town
  "Cím" TEXT COLLATE HU CHECK (length("Cím") <= 40),  -- partner street address
  "Telefon" TEXT COLLATE HU CHECK (length("Telefon") <= 20),  -- partner telephone
  "RendelésiDátum" DATETEXT,  -- date of the order, "YYYY-MM-DD"
  "Határidö" DATETEXT,  -- delivery deadline, "YYYY-MM-DD"
  "SzállításiMód" TEXT COLLATE HU CHECK (length("SzállításiMód") <= 30),  -- way of delivery
  "Cikkszám" TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- article number
  "Megnevezés" TEXT COLLATE HU CHECK (length("Megnevezés") <= 100),  -- article name
  "Vámtarifaszám" TEXT COLLATE HU CHECK (length("Vámtarifaszám") <= 10),  -- customs tariff number
  "Mennyiség" REAL,  -- ordered quantity
  "MennyiségiEgys" TEXT COLLATE HU CHECK (length("MennyiségiEgys") <= 5),  -- length open: 3 typed, but a unit taken over from the article master has up to 5
  "FizetésiMód" TEXT COLLATE HU CHECK (length("FizetésiMód") <= 20),  -- way of payment
  "NettóEgységár" REAL,  -- net unit price
  "Pénznem" TEXT COLLATE HU CHECK (length("Pénznem") <= 3),  -- currency code
  "ÁFA" REAL,  -- VAT percent
  "NettóárÖsszesen" REAL,  -- net total of the line: quantity times net unit price
  "Folyamatban" INTEGER  -- yes/no: -1 while the order line is open, 0 when settled
);
CREATE INDEX "MegrendelesKI_Rendelésszám" ON "MegrendelesKI" ("Rendelésszám");

-- Production work-sheet lines; a work sheet is up to four lines sharing one recordID. Columns are read by position.
CREATE TABLE "GyartasMunkalap" (
  "recordID" TEXT COLLATE HU CHECK (length("recordID") <= 50),  -- work-sheet identifier shared by the sheet's lines, made from the clock (at most 16 characters); length open: 50
  "Terméknév" TEXT COLLATE HU CHECK (length("Terméknév") <= 100),  -- name of the finished product
  "Cikkszám" TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- article number of the product
  "Mennyiség" REAL,  -- planned quantity
  "MennyEgys" TEXT COLLATE HU CHECK (length("MennyEgys") <= 3),  -- unit of the quantity
  "Dátum" DATETEXT,  -- date of the line, "YYYY-MM-DD"
  "GépMegnevezés" TEXT COLLATE HU CHECK (length("GépMegnevezés") <= 50),  -- machine
  "Gépvezetöneve" TEXT COLLATE HU CHECK (length("Gépvezetöneve") <= 50),  -- machine operator
  "Dolgozóneve1" TEXT COLLATE HU CHECK (length("Dolgozóneve1") <= 50),  -- worker 1
  "Dolgozóneve2" TEXT COLLATE HU CHECK (length("Dolgozóneve2") <= 50),  -- worker 2
  "Dolgozóneve3" TEXT COLLATE HU CHECK (length("Dolgozóneve3") <= 50),  -- worker 3
  "Dolgozóneve4" TEXT COLLATE HU CHECK (length("Dolgozóneve4") <= 50),  -- worker 4
  "GépbeállításKezdete" DATETIMETEXT,  -- start of the machine set-up, date and time "YYYY-MM-DD HH:MM:SS"
  "GépbeállításVége" DATETIMETEXT,  -- end of the set-up, date and time "YYYY-MM-DD HH:MM:SS"
  "GépIndulásKezdete" DATETIMETEXT,  -- start of the run, date and time "YYYY-MM-DD HH:MM:SS"
  "BefejezésIdeje" DATETIMETEXT,  -- end of the run, date and time "YYYY-MM-DD HH:MM:SS"
  "HotMelt" REAL,  -- hot-melt used (pcs)
  "Diszperzió" REAL,  -- dispersion used (kilograms)
  "Szalag" REAL,  -- tape used (pcs)
  "Gépszámláló" REAL,  -- machine counter
  "Selejt" REAL,  -- scrap of this line (pcs)
  "Gyüjtömérete" TEXT COLLATE HU CHECK (length("Gyüjtömérete") <= 30),  -- closing: size of the collector used
  "Gyüjtömennyisége" REAL,  -- closing: number of collectors (pcs)
  "SelejtÖsszesen" REAL,  -- closing: total scrap (pcs), issued as scrap when the sheet is posted
  "KésztermékRaklapszám" REAL,  -- closing: number of full pallets of finished product
  "KésztermékRaklaponMennyiség" REAL,  -- closing: quantity on each full pallet
  "DarabRaklaponMennyiség" REAL,  -- closing: quantity on the incomplete pallet
  "KészreGyártottTermékÖsszesen" REAL,  -- closing: total finished quantity (pcs)
  "Megjegyzés" TEXT COLLATE HU,  -- closing: remark; length open: the remark box sets no limit, so none here
  "LapotKitöltö" TEXT COLLATE HU CHECK (length("LapotKitöltö") <= 50),  -- name of the user who made the line (user names have at most 25 characters); length open: 50
  "NytDátum" DATETEXT,  -- date on which the line was made, "YYYY-MM-DD"
  "MegrendelésSzám" TEXT COLLATE HU CHECK (length("MegrendelésSzám") <= 20),  -- closing: order number
  "Készletre" INTEGER  -- yes/no: -1 once the sheet has been posted into stock, 0 otherwise
);

-- Print buffer of the work-sheet report: empty in a new database, afterwards one row holding the sheet printed last; columns are written by position.
CREATE TABLE "GyartasMunkalapNyom" (
  "recordID" TEXT COLLATE HU CHECK (length("recordID") <= 50),  -- sheet identifier of line 1; length open: 50, as in the work sheet
  "Terméknév" TEXT COLLATE HU CHECK (length("Terméknév") <= 100),  -- product name
  "Cikkszám" TEXT COLLATE HU CHECK (length("Cikkszám") <= 30),  -- article number of the product
  "Mennyiség" REAL,  -- planned quantity
  "MennyEgys" TEXT COLLATE HU CHECK (length("MennyEgys") <= 3),  -- unit of the quantity
  "Dátum1" DATETEXT,  -- line 1: date, "YYYY-MM-DD"
  "GépMegnevezés1" TEXT COLLATE HU CHECK (length("GépMegnevezés1") <= 50),  -- line 1: machine
  "Gépvezetöneve1" TEXT COLLATE HU CHECK (length("Gépvezetöneve1") <= 50),  -- line 1: machine operator
  "Dolgozóneve11" TEXT COLLATE HU CHECK (length("Dolgozóneve11") <= 50),  -- line 1: worker 1
  "Dolgozóneve12" TEXT COLLATE HU CHECK (length("Dolgozóneve12") <= 50),  -- line 1: worker 2
  "Dolgozóneve13" TEXT COLLATE HU CHECK (length("Dolgozóneve13") <= 50),  -- line 1: worker 3
  "Dolgozóneve14" TEXT COLLATE HU CHECK (length("Dolgozóneve14") <= 50),  -- line 1: worker 4
  "GépbeállításKezdete1" TEXT COLLATE HU CHECK (length("GépbeállításKezdete1") <= 8),  -- line 1: set-up start, time of day as text "h:mm:ss" (hour without leading zero)
  "GépbeállításVége1" TEXT COLLATE HU CHECK (length("GépbeállításVége1") <= 8),  -- line 1: set-up end, time of day as text "h:mm:ss" (hour without leading zero)
  "GépIndulásKezdete1" TEXT COLLATE HU CHECK (length("GépIndulásKezdete1") <= 8),  -- line 1: run start, time of day as text "h:mm:ss" (hour without leading zero)
  "BefejezésIdeje1" TEXT COLLATE HU CHECK (length("BefejezésIdeje1") <= 8),  -- line 1: run end, time of day as text "h:mm:ss" (hour without leading zero)
  "HotMelt1" REAL,  -- line 1: hot-melt
  "Diszperzió1" REAL,  -- line 1: dispersion
  "Szalag1" REAL,  -- line 1: tape
  "Gépszámláló1" REAL,  -- line 1: machine counter
  "Selejt1" REAL,  -- line 1: scrap
  "Dátum2" DATETEXT,  -- line 2: date, "YYYY-MM-DD"
  "GépMegnevezés2" TEXT COLLATE HU CHECK (length("GépMegnevezés2") <= 50),  -- line 2: machine
  "Gépvezetöneve2" TEXT COLLATE HU CHECK (length("Gépvezetöneve2") <= 50),  -- line 2: machine operator
  "Dolgozóneve21" TEXT COLLATE HU CHECK (length("Dolgozóneve21") <= 50),  -- line 2: worker 1
  "Dolgozóneve22" TEXT COLLATE HU CHECK (length("Dolgozóneve22") <= 50),  -- line 2: worker 2
  "Dolgozóneve23" TEXT COLLATE HU CHECK (length("Dolgozóneve23") <= 50),  -- line 2: worker 3
  "Dolgozóneve24" TEXT COLLATE HU CHECK (length("Dolgozóneve24") <= 50),  -- line 2: worker 4
  "GépbeállításKezdete2" TEXT COLLATE HU CHECK (length("GépbeállításKezdete2") <= 8),  -- line 2: set-up start, time of day as text "h:mm:ss" (hour without leading zero)
  "GépbeállításVége2" TEXT COLLATE HU CHECK (length("GépbeállításVége2") <= 8),  -- line 2: set-up end, time of day as text "h:mm:ss" (hour without leading zero)
  "GépIndulásKezdete2" TEXT COLLATE HU CHECK (length("GépIndulásKezdete2") <= 8),  -- line 2: run start, time of day as text "h:mm:ss" (hour without leading zero)
  "BefejezésIdeje2" TEXT COLLATE HU CHECK (length("BefejezésIdeje2") <= 8),  -- line 2: run end, time of day as text "h:mm:ss" (hour without leading zero)
  "HotMelt2" REAL,  -- line 2: hot-melt
  "Diszperzió2" REAL,  -- line 2: dispersion
  "Szalag2" REAL,  -- line 2: tape
  "Gépszámláló2" REAL,  -- line 2: machine counter
  "Selejt2" REAL,  -- line 2: scrap
  "Dátum3" DATETEXT,  -- line 3: date, "YYYY-MM-DD"
  "GépMegnevezés3" TEXT COLLATE HU CHECK (length("GépMegnevezés3") <= 50),  -- line 3: machine
  "Gépvezetöneve3" TEXT COLLATE HU CHECK (length("Gépvezetöneve3") <= 50),  -- line 3: machine operator
  "Dolgozóneve31" TEXT COLLATE HU CHECK (length("Dolgozóneve31") <= 50),  -- line 3: worker 1
  "Dolgozóneve32" TEXT COLLATE HU CHECK (length("Dolgozóneve32") <= 50),  -- line 3: worker 2
  "Dolgozóneve33" TEXT COLLATE HU CHECK (length("Dolgozóneve33") <= 50),  -- line 3: worker 3
  "Dolgozóneve34" TEXT COLLATE HU CHECK (length("Dolgozóneve34") <= 50),  -- line 3: worker 4
  "GépbeállításKezdete3" TEXT COLLATE HU CHECK (length("GépbeállításKezdete3") <= 8),  -- line 3: set-up start, time of day as text "h:mm:ss" (hour without leading zero)
  "GépbeállításVége3" TEXT COLLATE HU CHECK (length("GépbeállításVége3") <= 8),  -- line 3: set-up end, time of day as text "h:mm:ss" (hour without leading zero)
  "GépIndulásKezdete3" TEXT COLLATE HU CHECK (length("GépIndulásKezdete3") <= 8),  -- line 3: run start, time of day as text "h:mm:ss" (hour without leading zero)
  "BefejezésIdeje3" TEXT COLLATE HU CHECK (length("BefejezésIdeje3") <= 8),  -- line 3: run end, time of day as text "h:mm:ss" (hour without leading zero)
  "HotMelt3" REAL,  -- line 3: hot-melt
  "Diszperzió3" REAL,  -- line 3: dispersion
  "Szalag3" REAL,  -- line 3: tape
  "Gépszámláló3" REAL,  -- line 3: machine counter
  "Selejt3" REAL,  -- line 3: scrap
  "Dátum4" DATETEXT,  -- line 4: date, "YYYY-MM-DD"
  "GépMegnevezés4" TEXT COLLATE HU CHECK (length("GépMegnevezés4") <= 50),  -- line 4: machine
  "Gépvezetöneve4" TEXT COLLATE HU CHECK (length("Gépvezetöneve4") <= 50),  -- line 4: machine operator
  "Dolgozóneve41" TEXT COLLATE HU CHECK (length("Dolgozóneve41") <= 50),  -- line 4: worker 1
  "Dolgozóneve42" TEXT COLLATE HU CHECK (length("Dolgozóneve42") <= 50),  -- line 4: worker 2
  "Dolgozóneve43" TEXT COLLATE HU CHECK (length("Dolgozóneve43") <= 50),  -- line 4: worker 3
  "Dolgozóneve44" TEXT COLLATE HU CHECK (length("Dolgozóneve44") <= 50),  -- line 4: worker 4
  "GépbeállításKezdete4" TEXT COLLATE HU CHECK (length("GépbeállításKezdete4") <= 8),  -- line 4: set-up start, time of day as text "h:mm:ss" (hour without leading zero)
  "GépbeállításVége4" TEXT COLLATE HU CHECK (length("GépbeállításVége4") <= 8),  -- line 4: set-up end, time of day as text "h:mm:ss" (hour without leading zero)
  "GépIndulásKezdete4" TEXT COLLATE HU CHECK (length("GépIndulásKezdete4") <= 8),  -- line 4: run start, time of day as text "h:mm:ss" (hour without leading zero)
  "BefejezésIdeje4" TEXT COLLATE HU CHECK (length("BefejezésIdeje4") <= 8),  -- line 4: run end, time of day as text "h:mm:ss" (hour without leading zero)
  "HotMelt4" REAL,  -- line 4: hot-melt
  "Diszperzió4" REAL,  -- line 4: dispersion
  "Szalag4" REAL,  -- line 4: tape
  "Gépszámláló4" REAL,  -- line 4: machine counter
  "Selejt4" REAL,  -- line 4: scrap
  "Gyüjtömérete" TEXT COLLATE HU CHECK (length("Gyüjtömérete") <= 30),  -- closing: size of the collector
  "Gyüjtömennyisége" REAL,  -- closing: number of collectors
  "SelejtÖsszesen" REAL,  -- closing: total scrap
  "KésztermékRaklapszám" REAL,  -- closing: number of full pallets
  "KésztermékRaklaponMennyiség" REAL,  -- closing: quantity on each full pallet
  "DarabRaklaponMennyiség" REAL,  -- closing: quantity on the incomplete pallet
  "KészreGyártottTermékÖsszesen" REAL,  -- closing: total finished quantity
  "Megjegyzés" TEXT COLLATE HU,  -- closing: remark; length open: unlimited, as in the work sheet
  "LapotKitöltö" TEXT COLLATE HU CHECK (length("LapotKitöltö") <= 50),  -- user who made the line; length open: 50, as in the work sheet
  "NytDátum" DATETEXT,  -- date the line was made, "YYYY-MM-DD"
  "MegrendelésSzám" TEXT COLLATE HU CHECK (length("MegrendelésSzám") <= 20),  -- closing: order number
  "Készletre" REAL  -- posted mark as a number: -1 posted, 0 not posted
);

-- Stock-taking: one row per day and article name, unit and VAT rate, with book stock, counted stock and the differences.
-- Read and written by name only; no key (within a day "NEV", "ME" and "AFA" together identify a row).
CREATE TABLE "LELTAR" (
    "TS"   DATETEXT DEFAULT (date('now', 'localtime')),  -- day of the stock-taking; date only, "YYYY-MM-DD"; a row added without it gets today's date
    "NEV"  TEXT COLLATE HU CHECK (length("NEV") <= 100),  -- article name from the receipt lines; text, at most 100 characters
    "ME"   TEXT COLLATE HU CHECK (length("ME") <= 255),  -- unit of measure from the receipt lines; length open: 255, as the receipt lines' unit
    "AFA"  REAL,  -- VAT percent
    "EAR"  REAL,  -- unit price: plain average of the group's net unit selling prices
    "K"    REAL,  -- book stock: received minus issued for the same name, unit and VAT rate
    "VK"   REAL,  -- counted stock
    "ELT"  REAL,  -- difference: book stock minus counted stock
    "ELE"  REAL,  -- value of the difference: whole-number unit price x difference
    "ELA"  REAL   -- VAT content of the difference: VAT / 100 x value of the difference
);
-- The rows of one day: whether a day has its snapshot, the day's list.
CREATE INDEX "LELTAR_TS" ON "LELTAR" ("TS");

-- The links: tables of other database files reachable under their names.
CREATE TABLE "Csatolasok" (
    "Nev" TEXT,          -- link name
    "ForrasTabla" TEXT,  -- table in the linked file
    "Kapcsolat" TEXT     -- ";DATABASE=" followed by the path of the linked file
);
