-- lszamla.mdb: The document-numbering tables of the sibling invoicing program, read only.
-- Text columns compare and sort with the collation HU (Hungarian,
-- case-insensitive). Dates are ISO texts: DATETEXT "YYYY-MM-DD", TIMETEXT
-- "HH:MM:SS", DATETIMETEXT "YYYY-MM-DD HH:MM:SS". Yes/no columns hold -1 and 0.


-- Numbering of the sibling invoicing program's cash invoices: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "SZAMLA" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's invoices paid by transfer: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "ATUTAL" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's delivery notes: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "SZALLITO" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's cash-on-delivery invoices: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "UTANVET" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's receipts: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "NYUGTA" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's pro forma documents: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "SZAMLAHE" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's corrective documents for cash invoices: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "SZAMLAH" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's corrective documents for invoices paid by transfer: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "ATUTALH" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's corrective documents for delivery notes: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "SZALLITOH" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's corrective documents for cash-on-delivery invoices: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "UTANVETH" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's corrective documents for receipts: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "NYUGTAH" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);

-- Numbering of the sibling invoicing program's corrective pro forma documents: one row per document number, the last row the highest; read only by this program.
CREATE TABLE "SZAMLAHEH" (
    "szamlasor" INTEGER  -- document number; kind open: a whole number
);
