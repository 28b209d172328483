-- ZirInterface.qxb: The exchange file between installations: exported issue lines.
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- Issue lines passed to another installation: positions 0 to 48 repeat the first 49 columns of KIVET, then the sender's own company data in five columns.
-- Columns in this order: the export copies positions 0 to 48 from KIVET by position. No key; a line exported twice gives two equal rows.
CREATE TABLE "KIVETAtadas" (
    "MEGNEVEZES" TEXT COLLATE HU CHECK (length("MEGNEVEZES") <= 255),  -- 0: length open: 255 holds every value the issue line carries; article name
    "ARUKOD" TEXT COLLATE HU CHECK (length("ARUKOD") <= 255),  -- 1: length open: 255 holds every value the issue line carries; goods code
    "GKTIPUS" TEXT COLLATE HU CHECK (length("GKTIPUS") <= 255),  -- 2: length open: 255 holds every value the issue line carries; type or transporting vehicle, free text
    "MENNYISEG" REAL,  -- 3: issued quantity
    "MENNY_EGYS" TEXT COLLATE HU CHECK (length("MENNY_EGYS") <= 255),  -- 4: length open: 255 holds every value the issue line carries; unit of measure
    "NETTO" REAL,  -- 5: net selling unit price
    "AFA" REAL,  -- 6: VAT percent
    "BRUTTO" REAL,  -- 7: gross unit price
    "POLCSZAM" TEXT COLLATE HU CHECK (length("POLCSZAM") <= 255),  -- 8: length open: 255 holds every value the issue line carries; storage place
    "ITJ" TEXT COLLATE HU CHECK (length("ITJ") <= 255),  -- 9: length open: 255 holds every value the issue line carries; customs tariff number
    "VEVONEV" TEXT COLLATE HU CHECK (length("VEVONEV") <= 255),  -- 10: length open: 255 holds every value the issue line carries; recipient name
    "VEVOIRSZ" TEXT COLLATE HU CHECK (length("VEVOIRSZ") <= 255),  -- 11: length open: 255 holds every value the issue line carries; recipient postcode
    "VEVOSZEKH" TEXT COLLATE HU CHECK (length("VEVOSZEKH") <= 255),  -- 12: length open: 255 holds every value the issue line carries; recipient town
    "VEVOCIM" TEXT COLLATE HU CHECK (length("VEVOCIM") <= 255),  -- 13: length open: 255 holds every value the issue line carries; recipient street address
    "VEVOADOSZ" TEXT COLLATE HU CHECK (length("VEVOADOSZ") <= 255),  -- 14: length open: 255 holds every value the issue line carries; recipient tax number
    "BESZERZAR" REAL,  -- 15: net purchase unit price
    "AFABESZ" REAL,  -- 16: VAT percent of the purchase price
    "KIDATUM" DATETEXT,  -- 17: date, "YYYY-MM-DD": issue date
    "ARRES" REAL,  -- 18: margin percent
    "ENGEDMENY" REAL,  -- 19: discount percent
    "SZAMLAZVA" TEXT COLLATE HU CHECK (length("SZAMLAZVA") <= 1),  -- 20: invoiced mark: "I", "N" or "*"
    "Készletezve" INTEGER,  -- 21: yes/no: stocked mark
    "Cikkszám" TEXT COLLATE HU CHECK (length("Cikkszám") <= 255),  -- 22: length open: 255 holds every value the issue line carries; article number
    "FolyamatosTelj" INTEGER,  -- 23: kind open: yes/no, continuous-supply mark
    "DevizaÁrfolyam" REAL,  -- 24: exchange rate of the issue line
    "NettoDevizaEgységár" REAL,  -- 25: net unit price in the foreign currency
    "Devizanem" TEXT COLLATE HU CHECK (length("Devizanem") <= 255),  -- 26: length open: 255 holds every value the issue line carries; foreign-currency code
    "BruttoDevizaEgységár" REAL,  -- 27: gross unit price in the foreign currency
    "Sorszám" INTEGER,  -- 28: kind open: sequence number
    "KivétBizonylatszám" REAL,  -- 29: number of the issue document of the line
    "EgységnyiSúly" REAL,  -- 30: unit weight for the product fee
    "TermékdíjTétel" REAL,  -- 31: product-fee rate
    "TermékdíjKód" TEXT COLLATE HU CHECK (length("TermékdíjKód") <= 255),  -- 32: length open: 255 holds every value the issue line carries; product-fee code
    "KedvezménySzázalék" REAL,  -- 33: discount percent of the product fee
    "KVTDMentesség" TEXT COLLATE HU CHECK (length("KVTDMentesség") <= 255),  -- 34: length open: 255 holds every value the issue line carries; environmental-fee exemption
    "MentességMértékeSzázalék" REAL,  -- 35: exemption percent
    "TermékdijTételDeviza" REAL,  -- 36: product-fee rate in the foreign currency
    "Árfolyam" REAL,  -- 37: exchange rate
    "CsomagolásaVan" INTEGER,  -- 38: yes/no: has packaging; kept as stored
    "CSKID" TEXT COLLATE HU CHECK (length("CSKID") <= 255),  -- 39: length open: 255 holds every value the issue line carries; packaging-material identifier
    "CsomagolóAnyag" TEXT COLLATE HU CHECK (length("CsomagolóAnyag") <= 255),  -- 40: length open: 255 holds every value the issue line carries; packaging material
    "KVTDAdónemKód" TEXT COLLATE HU CHECK (length("KVTDAdónemKód") <= 255),  -- 41: length open: 255 holds every value the issue line carries; environmental-fee tax-type code
    "KVTDKedvezmény" REAL,  -- 42: environmental-fee discount percent
    "GaranciaKezdete" DATETEXT,  -- 43: date, "YYYY-MM-DD": start of warranty
    "GaranciaVége" DATETEXT,  -- 44: date, "YYYY-MM-DD": end of warranty
    "SzervizIntervallumNap" INTEGER,  -- 45: kind open: whole number of days between services
    "LiftAzonosito" TEXT COLLATE HU CHECK (length("LiftAzonosito") <= 255),  -- 46: length open: 255; identifier of the lift
    "SzámlaSzám" TEXT COLLATE HU CHECK (length("SzámlaSzám") <= 255),  -- 47: length open: 255; invoice number
    "KészáruCikkszám" TEXT COLLATE HU CHECK (length("KészáruCikkszám") <= 30),  -- 48: length open: 30, as long as an article number; finished product's article number
    "SAJATNEV" TEXT COLLATE HU CHECK (length("SAJATNEV") <= 50),  -- 49: sender's company name; as long as the operator's name
    "SAJATIRSZ" TEXT COLLATE HU CHECK (length("SAJATIRSZ") <= 7),  -- 50: sender's postcode; as long as the operator's postcode
    "SAJATSZEKH" TEXT COLLATE HU CHECK (length("SAJATSZEKH") <= 40),  -- 51: sender's town; as long as the operator's town
    "SAJATCIM" TEXT COLLATE HU CHECK (length("SAJATCIM") <= 40),  -- 52: sender's street address; as long as the operator's address
    "SAJATADOSZ" TEXT COLLATE HU CHECK (length("SAJATADOSZ") <= 15)  -- 53: sender's tax number; as long as the operator's tax number
);
