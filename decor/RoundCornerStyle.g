// The style attribute language of the rounded panel, for example
//   color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;
// The tool turns this file into RoundCornerStyleParser and RoundCornerStyleLexer
// at build time. Actions stay one-liners: everything they do to the record lives
// in StyleAttributeWriter, where it is compiled with our own warnings.

header "pre_include_hpp" {
#include <string>
#include <vector>

#include <antlr/NoViableAltException.hpp>

#include "decor/internal/StyleAttributeWriter.h"
}

options {
    language = "Cpp";
    namespace = "vxstyle";
    namespaceStd = "std";
    namespaceAntlr = "antlr";
    genHashLines = false;
}

class RoundCornerStyleParser extends Parser;
options {
    k = 1;
    exportVocab = RoundCornerStyle;
    buildAST = false;
    // Only an attribute catches errors: it skips to the next ";" or the end, so
    // one bad attribute never costs the others.
    defaultErrorHandler = false;
}

// Declared here in the order of the vocabulary, which fixes the type numbers
// 4..48 that callers and stored diagnostics see.
tokens {
    SEMICOL;
    RADIUS = "radius";
    COLON;
    INT;
    RADIUS_TOP = "radius-top";
    RADIUS_BOTTOM = "radius-bottom";
    RADIUS_TOP_LEFT = "radius-top-left";
    RADIUS_TOP_RIGHT = "radius-top-right";
    RADIUS_BOTTOM_LEFT = "radius-bottom-left";
    RADIUS_BOTTOM_RIGHT = "radius-bottom-right";
    NORMAL_BORDER = "normal-border";
    BORDER = "border";
    HIGHLIGHT_BORDER = "highlight-border";
    NORMAL_BORDER_TOP = "normal-border-top";
    NORMAL_BORDER_BOTTOM = "normal-border-bottom";
    NORMAL_BORDER_LEFT = "normal-border-left";
    NORMAL_BORDER_RIGHT = "normal-border-right";
    HIGHLIGHT_BORDER_TOP = "highlight-border-top";
    HIGHLIGHT_BORDER_BOTTOM = "highlight-border-bottom";
    HIGHLIGHT_BORDER_LEFT = "highlight-border-left";
    HIGHLIGHT_BORDER_RIGHT = "highlight-border-right";
    PX = "px";
    IMG_SIZE = "imgSize";
    LPAREN;
    COMMA;
    RPAREN;
    IMG_GRAY = "imgGray";
    PROZENT;
    IMG_ALPHA = "imgAlpha";
    IMG_SRC = "imgSrc";
    STRING;
    IMG_POS = "imgPos";
    BACKGROUND_COLOR = "background-color";
    NORMAL_COLOR = "normal-color";
    HIGHLIGHT_COLOR = "highlight-color";
    COLOR = "color";
    HORIZONTAL = "horizontal";
    VERTICAL = "vertical";
    WORDCOLOR;
    HTMLCOLOR;
    BORDER_BOTTOM = "border-bottom";
    BORDER_TOP = "border-top";
    BORDER_LEFT = "border-left";
    BORDER_RIGHT = "border-right";
    WS;
}

{
public:
    void SetWriter(StyleAttributeWriter* writer) { m_writer = writer; }

    // Reports of the syntax errors the parser recovered from, in order.
    const std::vector<std::string>& SyntaxErrors() const { return m_syntaxErrors; }

    void reportError(const ANTLR_USE_NAMESPACE(antlr)RecognitionException& ex) override
    {
        m_syntaxErrors.push_back(ex.toString());
    }

    void reportError(const std::string& text) override
    {
        m_syntaxErrors.push_back(text);
    }

    void reportWarning(const std::string& text) override
    {
        m_syntaxErrors.push_back(text);
    }

private:
    typedef StyleAttributeWriter W;

    // An attribute must end at ";" or at the end of the text.
    void ExpectAttributeEnd()
    {
        if (LA(1) != SEMICOL && LA(1) != ANTLR_USE_NAMESPACE(antlr)Token::EOF_TYPE)
            throw ANTLR_USE_NAMESPACE(antlr)NoViableAltException(LT(1), getFilename());
    }

    void SkipToAttributeEnd()
    {
        while (LA(1) != SEMICOL && LA(1) != ANTLR_USE_NAMESPACE(antlr)Token::EOF_TYPE)
            consume();
    }

    StyleAttributeWriter* m_writer = nullptr;
    std::vector<std::string> m_syntaxErrors;
}

style
    : attributeSlot ( SEMICOL attributeSlot )* EOF
    ;

// Empty slots (";;", a trailing ";") are allowed.
attributeSlot
    : attribute { ExpectAttributeEnd(); }
    | /* nothing */
    ;
    exception
    catch [ANTLR_USE_NAMESPACE(antlr)RecognitionException& ex] {
        reportError(ex);
        SkipToAttributeEnd();
    }

attribute
    : radiusAttribute
    | borderAttribute
    | sideAttribute
    | fillAttribute
    | pictureAttribute
    ;

radiusAttribute
    { unsigned corners = 0; }
    :   ( RADIUS              { corners = W::AllCorners; }
        | RADIUS_TOP          { corners = W::TopLeft | W::TopRight; }
        | RADIUS_BOTTOM       { corners = W::BottomLeft | W::BottomRight; }
        | RADIUS_TOP_LEFT     { corners = W::TopLeft; }
        | RADIUS_TOP_RIGHT    { corners = W::TopRight; }
        | RADIUS_BOTTOM_LEFT  { corners = W::BottomLeft; }
        | RADIUS_BOTTOM_RIGHT { corners = W::BottomRight; }
        )
        COLON r:INT { m_writer->SetRadius(corners, r->getText()); }
    ;

// "border" gives all eight sides the width but only the normal sides the colour.
borderAttribute
    :   NORMAL_BORDER COLON borderValue[W::NormalSides, W::NormalSides]
    |   HIGHLIGHT_BORDER COLON borderValue[W::HighlightSides, W::HighlightSides]
    |   BORDER COLON borderValue[W::AllSides, W::NormalSides]
    ;

sideAttribute
    { unsigned side = 0; }
    :   ( NORMAL_BORDER_TOP       { side = W::NormalTop; }
        | NORMAL_BORDER_BOTTOM    { side = W::NormalBottom; }
        | NORMAL_BORDER_LEFT      { side = W::NormalLeft; }
        | NORMAL_BORDER_RIGHT     { side = W::NormalRight; }
        | HIGHLIGHT_BORDER_TOP    { side = W::HighlightTop; }
        | HIGHLIGHT_BORDER_BOTTOM { side = W::HighlightBottom; }
        | HIGHLIGHT_BORDER_LEFT   { side = W::HighlightLeft; }
        | HIGHLIGHT_BORDER_RIGHT  { side = W::HighlightRight; }
        )
        COLON borderValue[side, side]
    ;

// Width and colour are both optional.
borderValue [unsigned widthSides, unsigned colourSides]
    { StyleAttributeWriter::Colour c; }
    :   ( w:INT PX { m_writer->SetBorderWidth(widthSides, w->getText()); } )?
        ( c = colour { m_writer->SetBorderColour(colourSides, c); } )?
    ;

fillAttribute
    :   ( BACKGROUND_COLOR | NORMAL_COLOR ) COLON fill[W::NormalFill]
    |   HIGHLIGHT_COLOR COLON fill[W::HighlightFill]
    |   COLOR COLON fill[W::NormalFill] { m_writer->CopyNormalFillToHighlight(); }
    ;

fill [unsigned fills]
    { StyleAttributeWriter::Colour c; }
    :   c = colour { m_writer->SetFillColour(fills, c); }
    |   LPAREN c = colour { m_writer->SetFillColour1(fills, c); }
        COMMA c = colour { m_writer->SetFillColour2(fills, c); }
        ( COMMA
            ( d:INT      { m_writer->SetFillDirection(fills, d->getText()); }
            | HORIZONTAL { m_writer->SetFillDirection(fills, W::Horizontal); }
            | VERTICAL   { m_writer->SetFillDirection(fills, W::Vertical); }
            )
        )?
        RPAREN
    ;

colour returns [StyleAttributeWriter::Colour c]
    :   h:HTMLCOLOR { c = W::HtmlColour(h->getText()); }
    |   n:WORDCOLOR { c = W::NamedColour(n->getText()); }
    ;

pictureAttribute
    :   IMG_SIZE COLON LPAREN w:INT COMMA h:INT RPAREN
        { m_writer->SetImageSize(w->getText(), h->getText()); }
    |   IMG_POS COLON LPAREN x:INT COMMA y:INT RPAREN
        { m_writer->SetImagePosition(x->getText(), y->getText()); }
    |   IMG_ALPHA COLON a:INT { m_writer->SetImageAlpha(a->getText()); } ( PROZENT )?
    |   IMG_GRAY COLON g:INT { m_writer->SetImageGray(g->getText()); } ( PROZENT )?
    |   IMG_SRC COLON s:STRING { m_writer->SetImageSource(s->getText()); }
    ;


class RoundCornerStyleLexer extends Lexer;
options {
    k = 2;
    importVocab = RoundCornerStyle;
    testLiterals = false;
    caseSensitive = true;
    caseSensitiveLiterals = true;
    // The text is code page 1252: every byte is a character.
    charVocabulary = '\u0000'..'\u00FF';
}

WS
    :   ( ' ' | '\t' | '\r' | '\n' { newline(); } )+
        { $setType(ANTLR_USE_NAMESPACE(antlr)Token::SKIP); }
    ;

SEMICOL : ';' ;
COLON   : ':' ;
LPAREN  : '(' ;
COMMA   : ',' ;
RPAREN  : ')' ;
PROZENT : '%' ;

INT : ( '0'..'9' )+ ;

HTMLCOLOR : '#' ( '0'..'9' | 'a'..'f' | 'A'..'F' )+ ;

// The token text keeps its quotes; StyleAttributeWriter removes them and folds
// doubled quotes.
STRING
    :   '"' ( options { greedy = true; } : '"' '"' | ~'"' )* '"'
    |   '\'' ( options { greedy = true; } : '\'' '\'' | ~'\'' )* '\''
    ;

// Keywords come out of the literals table; every other word is a colour name.
WORDCOLOR
    options { testLiterals = true; }
    :   ( 'a'..'z' | 'A'..'Z' ) ( 'a'..'z' | 'A'..'Z' | '-' )*
    ;
