#pragma once
// "Recipe Book": recipes are browsed and edited here. The left side browses
// the foods (a food category, or a name search) from which ingredients are
// added; the frame "Recipe Info" shows one recipe with its category, name,
// source, yield, ingredients, instructions and totals. Every change of an
// ingredient is stored at once and recomputes the recipe's food row; the
// title fields (source, yield, instructions) are stored by Save.
//
// A recipe is loaded exactly when the ingredient list is enabled.

#include "base/forms.h"
#include "meals/recipes.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace buttons { class ToggleGroup; }
namespace edits { class NumberEdit; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

class frmRecipe : public Window<frmRecipe> {
    Q_OBJECT
public:
    // The food browser.
    QLabel* lblIngredients = nullptr;
    QPushButton* SSRibbon1[2] = {};
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdQuickFind = nullptr;
    QPushButton* cmdAdd = nullptr;
    lists::ComboBox* cboFoodCategory = nullptr;
    lists::ListBox* FoodList = nullptr;

    // The frame "Recipe Info".
    QGroupBox* Frame1 = nullptr;
    QLabel* lblRecipe = nullptr;
    lists::ComboBox* cboCategory = nullptr;
    lists::ComboBox* cboRecipe = nullptr;
    QLineEdit* txtSource = nullptr;
    edits::NumberEdit* txtYield = nullptr;
    lists::ListBox* list1 = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPlainTextEdit* txtInstructions = nullptr;
    edits::NumberEdit* txtCals = nullptr;
    edits::NumberEdit* txtProtein = nullptr;
    edits::NumberEdit* txtFat = nullptr;
    edits::NumberEdit* txtCarbs = nullptr;
    edits::NumberEdit* txtPoints = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSaveRecipe = nullptr;
    QPushButton* cmdDeleteRecipe = nullptr;
    QPushButton* cmdPreviewRecipe = nullptr;

    void Form_Load();
    void ClearRecipe();
    void RecipeTotals();
    bool yieldFits();
    void SaveHTML();

    void cboCategory_Click();
    void cboRecipe_Click();
    void cboFoodCategory_Click();
    void SSRibbon1_Click(int index, bool value);
    void cmdQuickFind_Click();
    void FoodList_Click();
    void FoodList_DblClick();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void list1_Click();
    void list1_DblClick();
    void cmdDelete_Click();
    void txtSearch_Change();
    void titleChanged();  // instructions, source or yield
    void cmdClear_Click();
    void cmdSaveRecipe_Click();
    void cmdDeleteRecipe_Click();
    void cmdPreviewRecipe_Click();

    // The loaded recipe's recipe_id (the recipe combo's item number); none when no recipe is loaded.
    std::optional<qint64> recipeId() const;
    // The selected recipe category's Group_ID; none without one.
    std::optional<qint64> categoryId() const;
    // The ingredient list as the totals read it.
    std::vector<meals::IngredientEntry> ingredientEntries() const;

private:
    friend class FormSlot<frmRecipe>;
    frmRecipe();
    void buildFoodBrowser();
    void buildRecipeFrame();
    void connectHandlers();
    void fillFoodList(const QList<meals::FoodLine>& foods);
    void showTotals(const meals::FoodValues& totals);
    void zeroTotals();
    bool recipeLoaded() const;
    meals::RecipeTitle shownTitle() const;

    buttons::ToggleGroup* ribbons_ = nullptr;
};

// Nutrition > "Recipe Library...": shows the recipe book modally.
void ShowRecipeBook();
